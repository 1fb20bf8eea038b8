/*
 * Tests the about dialog built from a settings store: its title, size, header picture, version
 * line, captions and credits. Any left click on the dialog must close it as rejected, while a
 * right click leaves it open. The fixture pins the application version for each test and puts the
 * old value back afterwards. It also gives each test an empty in-memory settings store whose write
 * log must stay empty, so showing the dialog only reads settings.
 */
#include "app/state/InfoSettings.h"
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmAbout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

using app::frmAbout;

class AboutTest : public ::testing::Test
{
protected:
    // The version line is built from the application version, so the version is pinned here to
    // make the expected text fixed.
    void SetUp() override
    {
        savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(savedVersion); }

    QString savedVersion;
    app::MemorySettingsStore settings;
};

TEST_F(AboutTest, ShowsTheVersionAndTheCredits)
{
    frmAbout d(settings);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Über Korvi"));
    EXPECT_EQ(d.size(), QSize(350, 198));
    EXPECT_EQ(d.imgHeader()->pixmap().size(), QSize(350, 100));
    EXPECT_EQ(d.lblVersion()->text(), QStringLiteral("Version 1.2.0"));
    EXPECT_EQ(d.lblInfo(0)->text(), QStringLiteral("Autor:  "));
    EXPECT_EQ(d.lblInfo(3)->text(), QStringLiteral("Ideen & Konzept:  "));
    EXPECT_TRUE(d.lblInfo(0)->font().bold());
    EXPECT_TRUE(d.lblInfo(3)->font().bold());
    // With nothing stored, the label must show whatever InfoSettings::authorCredit returns for
    // this store, so the test follows that default rather than fixing its text.
    EXPECT_EQ(d.lblInfo(1)->text(), app::InfoSettings::authorCredit(settings));
    // The default second credit holds exactly one CR LF, so it spans two lines.
    EXPECT_EQ(d.lblInfo(2)->text().count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(d.cmdClose()->text(), QStringLiteral("Schließen"));
    EXPECT_TRUE(settings.writes.isEmpty());
}

TEST_F(AboutTest, CreditsComeFromTheSettings)
{
    // Stored credits are shown exactly as saved, with the CR LF inside the second credit kept.
    settings.SaveRegistryString(QStringLiteral("AuthorCredit"), QStringLiteral("Eva (eva@example.invalid)"));
    settings.SaveRegistryString(QStringLiteral("IdeasCredit"), QStringLiteral("Tom\r\ntom@example.invalid"));
    frmAbout d(settings);
    EXPECT_EQ(d.lblInfo(1)->text(), QStringLiteral("Eva (eva@example.invalid)"));
    EXPECT_EQ(d.lblInfo(2)->text(), QStringLiteral("Tom\r\ntom@example.invalid"));
}

// Every part of the window closes it when clicked.
struct ClickCase
{
    const char* name;
    std::function<QWidget*(frmAbout&)> target;
    QPoint at;
};

class AboutClickTest : public AboutTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(AboutClickTest, ClickCloses)
{
    frmAbout d(settings);
    d.show();
    QTest::mouseClick(GetParam().target(d), Qt::LeftButton, {}, GetParam().at);
    // A click close ends the dialog with Rejected, the same result as dismissing it.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Each case names a widget and a point inside it; EmptyArea clicks the dialog itself below the
// 100-pixel header, where the case expects no child widget.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutClickTest,
    ::testing::Values(ClickCase{"Version", [](frmAbout& d) -> QWidget* { return d.lblVersion(); }, QPoint(5, 5)},
                      ClickCase{"Picture", [](frmAbout& d) -> QWidget* { return d.imgHeader(); }, QPoint(50, 50)},
                      ClickCase{"Credit", [](frmAbout& d) -> QWidget* { return d.lblInfo(2); }, QPoint(5, 5)},
                      ClickCase{"Caption", [](frmAbout& d) -> QWidget* { return d.lblInfo(3); }, QPoint(5, 5)},
                      ClickCase{"EmptyArea", [](frmAbout& d) -> QWidget* { return &d; }, QPoint(345, 130)},
                      ClickCase{"Button", [](frmAbout& d) -> QWidget* { return d.cmdClose(); }, QPoint(5, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutTest, RightClickLeavesItOpen)
{
    frmAbout d(settings);
    d.show();
    // A right click on the version line must not count as a closing click.
    QTest::mouseClick(d.lblVersion(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(d.isVisible());
}

} // namespace
