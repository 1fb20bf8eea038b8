/*
 * Builds the white donation window from fixed-place pictures and word-wrapped bold labels. It
 * reads the donation address and the payment service name from the settings once, at construction.
 * Clicks on the window, the picture and the three texts reject the dialog, while the donation
 * button calls Image1_Click. Image1_Click tries to open the address in a browser and on failure
 * swaps the second text for a hidden notice and a read-only address field. Form_Load puts the
 * payment service name into the second text.
 */
#include "app/dialogs/frmDonate.h"

#include "app/dialogs/ClickHandler.h"
#include "app/dialogs/DialogPictures.h"
#include "app/state/InfoSettings.h"
#include "platform/Surface.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QUrl>

namespace app {

namespace {

// A bold, word-wrapping label in the dialog font, aligned top-left at a fixed place.
QLabel* textLabel(QWidget* parent, int x, int y, int w, int h)
{
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    QFont f = platform::dialogFont();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The label takes exactly the image's size, so the picture is shown unscaled.
QLabel* picture(QWidget* parent, const QImage& image, int x, int y)
{
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, image.width(), image.height());
    l->setPixmap(QPixmap::fromImage(image));
    return l;
}

} // namespace

// Later changes to the settings do not reach an open window, since both values are copied here.
frmDonate::frmDonate(const SettingsStore& settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_donationAddress(InfoSettings::donationAddress(settings)),
      m_paymentService(InfoSettings::paymentService(settings))
{
    setFont(platform::dialogFont());
    setWindowTitle(QStringLiteral("Korvi - Spenden"));
    setFixedSize(390, 244);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without auto-fill the white Window colour of the palette would not be painted behind the
    // widgets.
    setAutoFillBackground(true);

    // The picture on the left, the heading and the first text beside it,
    // the second text across the window and the donation button below.
    m_image2 = picture(this, drawDonationPicture(), 8, 8);
    m_lblUpdate = new QLabel(QStringLiteral("Spenden"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSize(18);
    heading.setBold(true);
    m_lblUpdate->setFont(heading);
    // As high as the face that stands in for Arial needs, up to the text below.
    m_lblUpdate->setGeometry(144, 8, 238, qBound(32, QFontMetrics(heading).height(), 38));
    m_lblInfos = textLabel(this, 144, 46, 238, 88);
    m_lblInfo2 = textLabel(this, 8, 140, 374, 64);
    m_image1 = picture(this, drawDonationButton(), 155, 207);
    m_image1->setCursor(Qt::PointingHandCursor);
    // In place of the second text when no browser starts.
    m_lblNoBrowser = textLabel(this, 8, 140, 374, 34);
    m_lblNoBrowser->setText(NoBrowserText);
    m_lblNoBrowser->hide();
    m_txtAddress = new QLineEdit(this);
    m_txtAddress->setGeometry(8, 176, 374, 24);
    m_txtAddress->setReadOnly(true);
    m_txtAddress->hide();

    const auto close = [this] { reject(); };
    ClickHandler::install(this, close);
    ClickHandler::install(m_image2, close);
    ClickHandler::install(m_lblInfo2, close);
    ClickHandler::install(m_lblInfos, close);
    ClickHandler::install(m_lblUpdate, close);
    ClickHandler::install(m_image1, [this] { Image1_Click(); });

    Form_Load();
}

QString frmDonate::infosText()
{
    return QStringLiteral("Korvi ist ein reines Freeware - Produkt.\r\n"
                          "Doch auch in dieser Software stecken viele Stunden Arbeit.\r\n");
}

// The service name is inserted as given; an empty name leaves just " - Button" in the sentence.
QString frmDonate::info2Text(const QString& paymentService)
{
    return QStringLiteral("Wenn Ihnen Korvi also zusagt und Sie dem Autor danken möchten,") +
           QStringLiteral(" so können Sie dies gern über eine Spende tun.") + QStringLiteral("\r\n") +
           QStringLiteral("Mit einem Klick auf den untenstehenden ") + paymentService +
           QStringLiteral(" - Button erfahren Sie alles Weitere.");
}

// Uses the service name captured in the constructor.
void frmDonate::Form_Load()
{
    m_lblInfos->setText(infosText());
    m_lblInfo2->setText(info2Text(m_paymentService));
}

const QString frmDonate::NoBrowserText =
    QStringLiteral("Es konnte kein Webbrowser gestartet werden. Bitte öffnen Sie diese Adresse selbst:");

// The RAII guard restores the override cursor on every way out of the function, so the wait cursor
// never stays set. The window argument is ignored.
bool frmDonate::URLGoTo(QWidget* window, const QString& url)
{
    Q_UNUSED(window);
    struct WaitCursor
    {
        WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    } waitCursor;
    return QDesktopServices::openUrl(QUrl(url));
}

// On success nothing changes and the window stays open. On failure the address is selected and
// focused so it can be copied at once; a repeated failing click redoes the same steps.
void frmDonate::Image1_Click()
{
    if (URLGoTo(this, m_donationAddress))
        return;
    m_lblInfo2->hide();
    m_lblNoBrowser->show();
    m_txtAddress->setText(m_donationAddress);
    m_txtAddress->show();
    m_txtAddress->selectAll();
    m_txtAddress->setFocus();
}

} // namespace app
