/*
 * Builds the loading window: a picture, fixed texts, a process line, a percentage and a progress
 * bar. All progress state lives in m_progress, with m_pace deciding which steps get shown. reset()
 * restores the start state and centres the window over its owner's window; the constructor calls
 * it last, once the controls exist. Each shown step of setValue updates the labels, shows the
 * window if it is hidden, and then runs the yield so the changes get painted.
 */
#include "app/dialogs/frmLoading.h"

#include "app/dialogs/DialogPictures.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"

#include <QLabel>
#include <QProgressBar>

namespace app {

namespace {
QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setGeometry(geometry);
    return l;
}
} // namespace

// The yield and the pace are taken by value and moved in, so each window owns its own copies.
frmLoading::frmLoading(QWidget* owner, LoadingYield yield, LoadingPace pace)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_yield(std::move(yield)),
      m_pace(std::move(pace))
{
    setWindowTitle(QStringLiteral("Korvi - Ladevorgang . . ."));
    setFixedSize(500, 133);
    // Closing only hides the window, so the same instance can be reset and used again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    const QFont plain = platform::dialogFont();
    QFont bold = plain;
    bold.setBold(true);
    QFont heading = bold;
    heading.setPointSizeF(13.5);

    registerDialogPictures();
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(platform::Bitmaps::get(QStringLiteral("LOADING_PICTURE"))));
    picture->setGeometry(2, 2, 128, 128);

    label(this, QStringLiteral("Datei wird geladen . . ."), QRect(140, 6, 350, 24), heading);
    label(this, QStringLiteral("Bitte haben Sie einen Moment Geduld, während die"), QRect(140, 32, 350, 15), plain);
    label(this, QStringLiteral("eingelesen und analysiert wird . . ."), QRect(140, 47, 350, 15), plain);
    m_lblProcess = label(this, QString(), QRect(140, 68, 350, 15), bold);
    m_lblProcess->setObjectName(QStringLiteral("lblProcess"));
    label(this, QStringLiteral("Gesamtfortschritt"), QRect(140, 90, 120, 15), plain);
    m_lblStatus = label(this, QString(), QRect(430, 90, 60, 15), bold);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_pgStatus = new QProgressBar(this);
    m_pgStatus->setObjectName(QStringLiteral("pgStatus"));
    m_pgStatus->setGeometry(140, 108, 350, 16);
    m_pgStatus->setTextVisible(false);
    reset();
}

void frmLoading::reset()
{
    // A fresh progress object also brings back its default maximum, which setRange then copies to
    // the bar.
    m_progress = platform::LoadingProgress();
    m_pace.restart();
    m_lastYieldPasses = 0;
    m_lblProcess->setText(QStringLiteral("Lade Komponenten . . ."));
    m_lblStatus->setText(m_progress.percentText());
    m_pgStatus->setRange(0, m_progress.maximum());
    m_pgStatus->setValue(0);

    // Over the middle of the window it belongs to.
    if (QWidget* owner = parentWidget()) {
        const QRect over = owner->window()->geometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
}

// Keeps the model and the bar at the same maximum; the percentage text depends on the model's
// maximum.
void frmLoading::setMaximum(int maximum)
{
    m_progress.setMaximum(maximum);
    m_pgStatus->setMaximum(maximum);
}

// The value is always stored. The pace decides whether this step is shown, and reaching the
// maximum is passed to it so the final step can be forced. A skipped step records 0 yield passes.
void frmLoading::setValue(int value)
{
    m_progress.setValue(value);
    if (!m_pace.showStep(value == m_progress.maximum())) {
        m_lastYieldPasses = 0;
        return;
    }
    m_lblStatus->setText(m_progress.percentText());
    // The bar would repaint itself at once; it waits for the yield, which
    // then paints it and the percentage in one pass.
    m_pgStatus->setUpdatesEnabled(false);
    m_pgStatus->setValue(value);
    m_pgStatus->setUpdatesEnabled(true);
    // The first shown step makes the window visible.
    if (!isVisible())
        show();
    // Runs last, so the yield paints the bar and the percentage that were just set.
    m_lastYieldPasses = m_yield.run();
}

void frmLoading::setProcess(const QString& text)
{
    // The new text only appears on screen when the event loop next runs, for example during the
    // yield of the next shown step.
    m_lblProcess->setText(text);
}

} // namespace app
