#pragma once
// What the designer's commands work on, without the main window: a design
// model with recorded notices, the one file dialog answered from a queue,
// the program state, the modal runner and the two checkable code options.
#include "app/state/AppState.h"
#include "app/commands/CodeOptions.h"
#include "app/state/ModalRunner.h"
#include "platform/CommonDialog.h"
#include "project/DesignFixture.h"

#include <QAction>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

class CommandFixture : public DesignFixture
{
protected:
    CommandFixture()
    {
        includeMenu.setCheckable(true);
        includeSql.setCheckable(true);
        // A window that a test did not expect fails it instead of waiting
        // for a user; tests that answer one install their own hook.
        modal.setHook([](QDialog& dialog) {
            ADD_FAILURE() << "unexpected modal window " << dialog.metaObject()->className();
            return 0;
        });
    }

    // The next file dialog is confirmed with this path.
    void choose(const QString& path, int filterIndex = 1)
    {
        backend->answers.push_back(platform::CommonDialogAnswer::file(path, filterIndex));
    }
    // The next message box is answered so.
    void answer(platform::Notices::Answer a) { notices.answers.push_back(a); }

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A radio-button entry without its position cannot be generated.
    void breakJavaGeneration()
    {
        auto* group = place(8, QStringLiteral("hatRadiogruppe1"), 10, 40, 100, 50);
        platform::ignoreFailure(
            [&] { group->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadioknopf1|Ja|60|20")); });
    }
    // A position beyond 32 bits cannot be written to the project file.
    void breakProjectGeneration() { place(1, QStringLiteral("hatEtikett9"), 3.0e9, 10, 100, 20); }

    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scope{backend};
    platform::CommonDialog fileDialog;
    app::AppState state;
    app::ModalRunner modal;
    QWidget owner;
    QAction includeMenu{QStringLiteral("&Menü einbeziehen")};
    QAction includeSql{QStringLiteral("&SQL einbeziehen")};
    app::CodeOptions options{&includeMenu, &includeSql};
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/korvi befehle XXXXXX")};
};

} // namespace testsupport
