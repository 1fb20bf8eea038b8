/*
 * Builds the fixed-size about dialog from absolutely placed widgets: a header picture, a version
 * line, four credit labels and a close button. Form_Load then fills in the version and the two
 * credits from the settings. Every label and the dialog's own area get a click callback that
 * rejects the dialog, as the close button does. Form_Load has to run after the labels are created,
 * since it writes into them.
 */
#include "app/dialogs/frmAbout.h"

#include "app/dialogs/ClickHandler.h"
#include "app/dialogs/DialogPictures.h"
#include "app/state/InfoSettings.h"
#include "platform/Surface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace app {

namespace {

// Makes a top-left aligned label at a fixed place; bold only changes the weight of the font the
// label inherits.
QLabel* infoLabel(QWidget* parent, int x, int y, int w, int h, bool bold)
{
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmAbout::frmAbout(const SettingsStore& settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setFont(platform::dialogFont());
    setWindowTitle(QStringLiteral("Über Korvi"));
    setFixedSize(350, 198);

    m_imgHeader = new QLabel(this);
    m_imgHeader->setGeometry(0, 0, 350, 100);
    m_imgHeader->setPixmap(QPixmap::fromImage(drawAboutHeader()));

    m_lblVersion = new QLabel(QStringLiteral("Version x.x.x"), this);
    m_lblVersion->setGeometry(8, 106, 334, 22);
    QFont heavy(QStringLiteral("Arial Black"));
    heavy.setPointSize(12);
    heavy.setWeight(QFont::Black);
    m_lblVersion->setFont(heavy);

    // Indices 0 and 3 are the bold captions on the left. Indices 1 and 2 hold the author and ideas
    // credits beside them, and Form_Load fills those two.
    m_lblInfo[0] = infoLabel(this, 8, 134, 112, 17, true);
    m_lblInfo[0]->setText(QStringLiteral("Autor:  "));
    m_lblInfo[1] = infoLabel(this, 120, 134, 222, 17, false);
    m_lblInfo[3] = infoLabel(this, 8, 154, 112, 17, true);
    m_lblInfo[3]->setText(QStringLiteral("Ideen & Konzept:  "));
    m_lblInfo[2] = infoLabel(this, 120, 154, 130, 36, false);

    m_cmdClose = new QPushButton(QStringLiteral("Schließen"), this);
    m_cmdClose->setGeometry(262, 165, 80, 25);

    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The window's own area and every picture and label close it.
    const auto close = [this] { reject(); };
    ClickHandler::install(this, close);
    ClickHandler::install(m_imgHeader, close);
    ClickHandler::install(m_lblVersion, close);
    for (QLabel* info : m_lblInfo)
        ClickHandler::install(info, close);

    Form_Load(settings);
}

void frmAbout::Form_Load(const SettingsStore& settings)
{
    m_lblInfo[1]->setText(InfoSettings::authorCredit(settings));
    m_lblInfo[2]->setText(InfoSettings::ideasCredit(settings));
    // Replaces the "x.x.x" placeholder with the application version, which is empty when the
    // application never set one.
    m_lblVersion->setText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
}

} // namespace app
