/*
 * Tests the donation dialog: its texts and pictures, how it takes the payment service name and
 * donation address from the settings store, and how clicks behave. The fixture routes http and
 * https addresses to a UrlRecorder instead of a web browser and removes those handlers after each
 * test. This lets the tests check which address was opened and whether a wait cursor showed
 * meanwhile. A click on the donation button opens the address once and keeps the window open. If
 * opening fails, the address is shown, selected, in a read-only field to copy. A click anywhere
 * else closes the window without opening anything.
 */
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmDonate.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>

// Stands in for the web browser: records each address and whether the
// wait cursor showed meanwhile.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // The override cursor is read at the moment the address is opened, so a wait cursor set around
    // the opening is recorded as true.
    void open(const QUrl& url)
    {
        urls << url;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waitCursor << (cursor && cursor->shape() == Qt::WaitCursor);
    }

public:
    QList<QUrl> urls;
    QList<bool> waitCursor;
};

namespace {

using app::frmDonate;

class DonateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QDesktopServices calls the handler slot by its name, so open must stay a slot; the
        // recorder is a fixture member and so outlives each test's dialog.
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    void TearDown() override
    {
        for (const char* scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    UrlRecorder recorder;
    app::MemorySettingsStore settings;
};

TEST_F(DonateTest, TextsAreExact)
{
    frmDonate d(settings);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Korvi - Spenden"));
    EXPECT_EQ(d.size(), QSize(390, 244));
    EXPECT_EQ(d.lblUpdate()->text(), QStringLiteral("Spenden"));
    EXPECT_TRUE(d.lblUpdate()->font().bold());
    EXPECT_EQ(d.lblUpdate()->font().pointSize(), 18);
    EXPECT_EQ(d.lblInfos()->text(), QStringLiteral("Korvi ist ein reines Freeware - Produkt.\r\n"
                                                   "Doch auch in dieser Software stecken viele Stunden Arbeit.\r\n"));
    EXPECT_EQ(d.lblInfo2()->text(),
              QStringLiteral("Wenn Ihnen Korvi also zusagt und Sie dem Autor danken möchten, so können Sie dies "
                             "gern über eine Spende tun.\r\nMit einem Klick auf den untenstehenden Spendendienst - "
                             "Button erfahren Sie alles Weitere."));
    // Both sizes match what drawDonationButton and drawDonationPicture produce.
    EXPECT_EQ(d.Image1()->size(), QSize(80, 31));
    EXPECT_EQ(d.Image2()->size(), QSize(128, 128));
}

TEST_F(DonateTest, PaymentServiceNameComesFromTheSettings)
{
    // The stored service name replaces the default inside the surrounding sentence.
    settings.SaveRegistryString(QStringLiteral("PaymentService"), QStringLiteral("Zahldienst"));
    frmDonate d(settings);
    EXPECT_TRUE(d.lblInfo2()->text().contains(QStringLiteral("untenstehenden Zahldienst - Button")));
}

TEST_F(DonateTest, ButtonOpensTheDonationPageOnceAndTheWindowStays)
{
    // The value is put straight into values, so the later check that writes is empty covers only
    // what the dialog itself writes.
    settings.values.insert(QStringLiteral("DonationAddress"), QStringLiteral("https://example.invalid/geben"));
    frmDonate d(settings);
    d.show();
    // The point 40, 15 lies in the middle of the 80 by 31 button.
    QTest::mouseClick(d.Image1(), Qt::LeftButton, {}, QPoint(40, 15));
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral("https://example.invalid/geben")));
    // The wait cursor showed while the address opened, and no override cursor is left afterwards.
    EXPECT_TRUE(recorder.waitCursor[0]);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(settings.writes.isEmpty());
}

TEST_F(DonateTest, WithoutABrowserTheAddressIsShownToCopy)
{
    // A handler that cannot run stands for a browser that does not start.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "missing");
    // The https handler is replaced by a slot name the recorder lacks, so opening the address
    // fails.
    settings.values.insert(QStringLiteral("DonationAddress"), QStringLiteral("https://example.invalid/geben"));
    frmDonate d(settings);
    d.show();
    // Until an opening fails, the note and the address field stay hidden.
    EXPECT_FALSE(d.lblNoBrowser()->isVisible());
    EXPECT_FALSE(d.txtAddress()->isVisible());

    QTest::mouseClick(d.Image1(), Qt::LeftButton, {}, QPoint(40, 15));

    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.lblNoBrowser()->isVisible());
    EXPECT_EQ(d.lblNoBrowser()->text(), QStringLiteral("Es konnte kein Webbrowser gestartet werden. Bitte öffnen Sie "
                                                       "diese Adresse selbst:"));
    EXPECT_FALSE(d.lblInfo2()->isVisible());
    ASSERT_TRUE(d.txtAddress()->isVisible());
    EXPECT_EQ(d.txtAddress()->text(), QStringLiteral("https://example.invalid/geben"));
    EXPECT_TRUE(d.txtAddress()->isReadOnly());
    // The whole address is selected, ready to copy.
    EXPECT_EQ(d.txtAddress()->selectedText(), d.txtAddress()->text());
    // A click into the address (to copy it) leaves the window open.
    QTest::mouseClick(d.txtAddress(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(DonateTest, DefaultDonationAddressIsNeutral)
{
    frmDonate d(settings);
    d.show();
    // The click handler is called directly; with no address stored, the dialog's default address
    // is opened, and only its host is checked.
    d.Image1_Click();
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].host(), QStringLiteral("example.invalid"));
}

struct ClickCase
{
    const char* name;
    std::function<QWidget*(frmDonate&)> target;
    QPoint at;
};

class DonateClickTest : public DonateTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(DonateClickTest, ClickElsewhereCloses)
{
    frmDonate d(settings);
    d.show();
    QTest::mouseClick(GetParam().target(d), Qt::LeftButton, {}, GetParam().at);
    EXPECT_FALSE(d.isVisible());
    // Clicks away from the button close the window and open no address at all.
    EXPECT_TRUE(recorder.urls.isEmpty());
}

// Each case names a widget and a point inside it; EmptyArea clicks the dialog itself rather than
// any child.
INSTANTIATE_TEST_SUITE_P(
    Cases, DonateClickTest,
    ::testing::Values(ClickCase{"Picture", [](frmDonate& d) -> QWidget* { return d.Image2(); }, QPoint(60, 60)},
                      ClickCase{"Heading", [](frmDonate& d) -> QWidget* { return d.lblUpdate(); }, QPoint(5, 5)},
                      ClickCase{"Infos", [](frmDonate& d) -> QWidget* { return d.lblInfos(); }, QPoint(5, 5)},
                      ClickCase{"Info2", [](frmDonate& d) -> QWidget* { return d.lblInfo2(); }, QPoint(5, 5)},
                      ClickCase{"EmptyArea", [](frmDonate& d) -> QWidget* { return &d; }, QPoint(20, 225)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "frmDonate_test.moc"
