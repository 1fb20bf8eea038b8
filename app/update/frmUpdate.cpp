/*
 * Builds the online update dialog's fixed-position controls, draws its picture, and wires
 * everything to an UpdateFlow it owns. The flow's signals set the labels, progress, busy state and
 * Download button, and the two buttons' clicks call the flow's download and cancel. The dialog
 * keeps no update state of its own: each query and action is passed to the flow. Every close goes
 * through done, which closes the flow before the dialog ends, and the destructor disconnects the
 * flow's signals before destroying it.
 */
#include "app/update/frmUpdate.h"

#include "components/dFortschritt.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>

namespace app {

namespace {

// The dialog's picture: a globe with a downward arrow.
QPixmap updatePicture()
{
    // The pixmap has the same size as picLogo's geometry, so the label shows it unscaled.
    QPixmap pixmap(128, 129);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The globe is 100 wide at offset 14, so its centre is (64, 64), where the vertical and
    // horizontal lines below cross.
    const QRectF globe(14, 14, 100, 100);
    p.setBrush(QColor(70, 130, 200));
    p.setPen(QPen(QColor(30, 70, 130), 2));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 225, 250), 2));
    // A narrower ellipse of full height draws the meridian arc. The latitude lines at y 39 and 89
    // lie 25 from the centre, where the circle's half-width is about 43 (x 21 to 107), so x 22 to
    // 106 ends just inside it.
    p.drawEllipse(QRectF(39, 14, 50, 100));
    p.drawLine(QPointF(64, 14), QPointF(64, 114));
    p.drawLine(QPointF(14, 64), QPointF(114, 64));
    p.drawLine(QPointF(22, 39), QPointF(106, 39));
    p.drawLine(QPointF(22, 89), QPointF(106, 89));
    // The arrow's shaft is 20 wide (x 54 to 74) from y 40 to 80. Its head is 52 wide (x 38 to 90),
    // with its tip at (64, 110) on the globe's vertical axis.
    QPainterPath arrow;
    arrow.moveTo(54, 40);
    arrow.lineTo(74, 40);
    arrow.lineTo(74, 80);
    arrow.lineTo(90, 80);
    arrow.lineTo(64, 110);
    arrow.lineTo(38, 80);
    arrow.lineTo(54, 80);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 90, 20), 2));
    p.setBrush(QColor(60, 190, 60));
    p.drawPath(arrow);
    return pixmap;
}

// The label is parented to parent, so Qt deletes it with the dialog. The bold flag changes only
// this label's own copy of the font.
QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

frmUpdate::frmUpdate(SettingsStore& settings, platform::Notices& notices, Launcher& launcher,
                     NetworkServices& network, UpdateOptions options, QWidget* parent)
    : QDialog(parent),
      m_flow(std::make_unique<UpdateFlow>(settings, notices, launcher, network, std::move(options), this))
{
    setWindowTitle(QStringLiteral("Korvi - Onlineupdate"));
    setFont(platform::dialogFont());
    // Every control below is placed with absolute geometry, so the window must keep this size.
    setFixedSize(449, 256);

    picLogo = new QLabel(this);
    picLogo->setGeometry(8, 8, 128, 129);
    picLogo->setPixmap(updatePicture());

    lblHeading = new QLabel(QStringLiteral("Onlineupdate"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(18);
    heading.setBold(true);
    lblHeading->setFont(heading);
    lblHeading->setGeometry(148, 8, 293, 32);

    fraVersions = new QGroupBox(QStringLiteral("Versionsvergleich:"), this);
    fraVersions->setGeometry(148, 44, 293, 93);
    label(fraVersions, QStringLiteral("Lokal"), QRect(112, 22, 70, 17), true);
    label(fraVersions, QStringLiteral("Online"), QRect(208, 22, 70, 17), true);
    label(fraVersions, QStringLiteral("Hauptprogramm: "), QRect(8, 44, 100, 17));
    label(fraVersions, QStringLiteral("Vantrel: "), QRect(8, 66, 100, 17));
    // Row 0 is the main program and row 1 is Vantrel, 22 pixels apart (y 44 and 66) to match the
    // captions. The flow's version signals address these arrays by row, so their row must be 0 or
    // 1.
    for (int row = 0; row < 2; ++row) {
        const int y = 44 + 22 * row;
        lblVersionLocal[row] = label(fraVersions, QStringLiteral("1.3.0"), QRect(112, y, 70, 17));
        lblCompare[row] = label(fraVersions, QStringLiteral("="), QRect(184, y, 20, 17), true);
        lblCompare[row]->setAlignment(Qt::AlignCenter);
        lblVersionRemote[row] = label(fraVersions, QStringLiteral("1.3.0"), QRect(208, y, 80, 17));
    }

    fraUpdate = new QGroupBox(QStringLiteral("Update:"), this);
    fraUpdate->setGeometry(8, 144, 433, 81);
    lblComponentCaption = label(fraUpdate, QStringLiteral("Komponente:"), QRect(8, 22, 80, 17));
    lblComponent = label(fraUpdate, QString(), QRect(92, 22, 240, 17));
    pgStatus = new components::dFortschritt(fraUpdate);
    // A plain progress display: it never takes the focus, so its resize
    // grip never shows.
    pgStatus->setFocusPolicy(Qt::NoFocus);
    pgStatus->setGeometry(8, 46, 276, 22);
    pgStatus->setVisible(true);
    lblPercent = label(fraUpdate, QStringLiteral("0 %"), QRect(290, 48, 44, 17), true);
    {
        QFont f = lblPercent->font();
        f.setPointSizeF(9.75);
        lblPercent->setFont(f);
    }
    cmdDownload = new QPushButton(QStringLiteral("Download"), fraUpdate);
    cmdDownload->setGeometry(340, 42, 85, 28);
    // pgBusy takes exactly pgStatus's geometry, and cmdCancel takes cmdDownload's, so showBusy
    // swaps each pair in one place. A range of 0 to 0 makes QProgressBar show an indeterminate
    // busy animation.
    pgBusy = new QProgressBar(fraUpdate);
    pgBusy->setGeometry(8, 46, 276, 22);
    pgBusy->setRange(0, 0);
    pgBusy->setTextVisible(false);
    pgBusy->hide();
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), fraUpdate);
    cmdCancel->setGeometry(340, 42, 85, 28);
    cmdCancel->hide();

    lblStatus = label(this, QStringLiteral("Status: Warte ..."), QRect(8, 232, 433, 17));

    UpdateFlow* flow = m_flow.get();
    // The lambdas capture this and use this as their connection context, so Qt drops them when the
    // dialog is destroyed.
    connect(flow, &UpdateFlow::statusChanged, this,
            [this](const QString& text) { lblStatus->setText(QStringLiteral("Status: ") + text); });
    connect(flow, &UpdateFlow::localVersionShown, this,
            [this](int row, const QString& version) { lblVersionLocal[row]->setText(version); });
    connect(flow, &UpdateFlow::remoteVersionShown, this, [this](int row, const QString& version, const QString& sign) {
        lblVersionRemote[row]->setText(version);
        lblCompare[row]->setText(sign);
    });
    connect(flow, &UpdateFlow::componentChanged, lblComponent, &QLabel::setText);
    connect(flow, &UpdateFlow::progressChanged, this, [this](int value) { pgStatus->setValue(value); });
    connect(flow, &UpdateFlow::percentChanged, lblPercent, &QLabel::setText);
    connect(flow, &UpdateFlow::busyChanged, this, &frmUpdate::showBusy);
    connect(flow, &UpdateFlow::downloadEnabledChanged, cmdDownload, &QPushButton::setEnabled);
    // closeRequested leads through Unload to done(Rejected), which closes the flow first.
    connect(flow, &UpdateFlow::closeRequested, this, &frmUpdate::Unload);

    // Clicks run their handlers inside platform::guarded.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { platform::guarded([&] { cmdCancel_Click(); }); });
    connect(cmdDownload, &QPushButton::clicked, this, [this] { platform::guarded([&] { cmdDownload_Click(); }); });
}

frmUpdate::~frmUpdate()
{
    // The flow stops its transfer as it goes: with the controls still there,
    // but nothing more to show.
    m_flow->disconnect(this);
    // The explicit reset destroys the flow while the child widgets still exist, because QDialog's
    // base destructor deletes the children only after this body.
    m_flow.reset();
}

bool frmUpdate::Form_Load() { return m_flow->load(); }

void frmUpdate::cmdDownload_Click() { m_flow->download(); }

void frmUpdate::cmdCancel_Click() { m_flow->cancel(); }

void frmUpdate::showBusy(bool busy)
{
    // The busy indicator and "Abbrechen" stand in the place of the progress
    // bar, its percentage and "Download".
    pgBusy->setVisible(busy);
    cmdCancel->setVisible(busy);
    pgStatus->setVisible(!busy);
    lblPercent->setVisible(!busy);
    cmdDownload->setVisible(!busy);
}

void frmUpdate::Unload() { done(QDialog::Rejected); }

// Every close ends here: Unload calls done, and so do QDialog's accept and reject, including
// Escape and the window's close button. The flow is therefore closed before the modal display
// ends.
void frmUpdate::done(int result)
{
    m_flow->close();
    QDialog::done(result);
}

} // namespace app
