/*
 * Builds the project-settings dialog at fixed positions, fills it from the design model, and
 * writes width, height and author back only when every box passes its check. AspectRatioLogic
 * holds the ratio and decides what an edit does; the dialog only passes it the box texts and
 * applies the Update it returns. Two flags keep handlers from firing on the dialog's own writes:
 * m_loading while Form_Load fills the boxes, and m_isUpdating while one size box rewrites the
 * other. The keep-ratio box takes the ratio anew on each toggle and on each key press that
 * produces text.
 */
#include "app/dialogs/frmProjectSettings.h"

#include "app/dialogs/DialogPictures.h"
#include "controls/ctlButton.h"
#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"
#include "platform/TitleWidth.h"
#include "project/DesignModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <utility>

namespace app {

const QString frmProjectSettings::KeepRatioTip = QStringLiteral("Seitenverhältnis bei Änderung beibehalten");

namespace {

void label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, 49, 17);
}

QLineEdit* textBox(QWidget* parent, int x, int y, int w)
{
    auto* t = new QLineEdit(parent);
    t->setGeometry(x, y, w, 19);
    return t;
}

QGroupBox* frame(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(x, y, w, h);
    return f;
}

vantrel::ctlButton* button(QWidget* parent, const QString& caption, int y)
{
    auto* b = new vantrel::ctlButton(parent);
    // The width comes from the parent, so the window must already have its final size; the
    // constructor calls setFixedSize before buildControls.
    b->setGeometry(8, y, parent->width() - 16, 25);
    b->setCaption(caption);
    return b;
}

} // namespace

frmProjectSettings::frmProjectSettings(project::DesignModel& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_model(model), m_logic(model.WindowWidth, model.WindowHeight)
{
    setFont(platform::dialogFont());
    setWindowTitle(QStringLiteral("Korvi - Projekteinstellungen"));
    // Wide enough for the title bar to show the whole title; the frames
    // and buttons take the width, the boxes keep their places.
    setFixedSize(qMax(185, platform::windowWidthForTitle(windowTitle())), 210);
    buildControls();
    Form_Load();
}

void frmProjectSettings::buildControls()
{
    // The frames stand behind the boxes; every control is placed in the
    // window's own coordinates.
    const int frameWidth = width() - 16;
    frame(this, QStringLiteral("Fenstergröße:"), 8, 8, frameWidth, 65);
    frame(this, QStringLiteral("Weitere Angaben:"), 8, 80, frameWidth, 49);
    label(this, QStringLiteral("Breite: "), 24, 28);
    m_txtWidth = textBox(this, 72, 26, 49);
    label(this, QStringLiteral("Höhe: "), 24, 48);
    m_txtHeight = textBox(this, 72, 44, 49);
    m_chkConnect = new QCheckBox(this);
    m_chkConnect->setGeometry(128, 36, 16, 16);
    m_chkConnect->setToolTip(KeepRatioTip);
    m_picConnect = new QLabel(this);
    m_picConnect->setGeometry(144, 36, 16, 16);
    m_picConnect->setPixmap(QPixmap::fromImage(drawKeepRatioPicture()));
    m_picConnect->setToolTip(KeepRatioTip);
    label(this, QStringLiteral("Autor: "), 24, 101);
    m_txtAuthor = textBox(this, 72, 99, width() - 88);
    m_cmdCancel = button(this, QStringLiteral("Abbrechen"), 144);
    m_cmdAccept = button(this, QStringLiteral("Übernehmen"), 168);

    connect(m_txtWidth, &QLineEdit::textChanged, this, [this] { platform::guarded([this] { txtWidth_Change(); }); });
    connect(m_txtHeight, &QLineEdit::textChanged, this,
            [this] { platform::guarded([this] { txtHeight_Change(); }); });
    // A click and the space key both toggle the box.
    connect(m_chkConnect, &QCheckBox::toggled, this, [this] { platform::guarded([this] { chkConnect_Click(); }); });
    // The filter sees key presses on the box before the box handles them.
    m_chkConnect->installEventFilter(this);
    connect(m_cmdAccept, &vantrel::ctlButton::Click, this,
            [this] { platform::guarded([this] { cmdAccept_Click(); }); });
    connect(m_cmdCancel, &vantrel::ctlButton::Click, this,
            [this] { platform::guarded([this] { cmdCancel_Click(); }); });
}

void frmProjectSettings::Form_Load()
{
    // Filling the boxes runs no linked update; the keep-ratio box starts
    // unticked.
    m_loading = true;
    m_txtWidth->setText(AspectRatioLogic::text(m_model.WindowWidth));
    m_txtHeight->setText(AspectRatioLogic::text(m_model.WindowHeight));
    m_txtAuthor->setText(m_model.Author);
    m_loading = false;
}

bool frmProjectSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_chkConnect && event->type() == QEvent::KeyPress) {
        // Only keys that produce text count, so arrow and modifier keys do not make the logic take
        // the ratio again.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty())
            platform::guarded([this] { chkConnect_KeyPress(); });
    }
    // The event is always passed on, so the box still toggles on space, which fires the toggled
    // handler as well.
    return QDialog::eventFilter(watched, event);
}

// The logic gets the texts as the boxes show them now, not the model's stored size.
void frmProjectSettings::chkConnect_Click() { m_logic.takeRatio(m_txtWidth->text(), m_txtHeight->text()); }

void frmProjectSettings::chkConnect_KeyPress() { m_logic.takeRatio(m_txtWidth->text(), m_txtHeight->text()); }

void frmProjectSettings::apply(const AspectRatioLogic::Update& update, QLineEdit* own, QLineEdit* other)
{
    // Putting the stored size back runs this box's handler once more, which
    // then finds a number and updates the other box itself.
    if (update.ownText)
        own->setText(*update.ownText);
    if (!update.otherText)
        return;
    // With the flag set, the other box's textChanged handler returns at once, so the two boxes do
    // not rewrite each other in a loop.
    m_isUpdating = true;
    other->setText(*update.otherText);
    m_isUpdating = false;
}

void frmProjectSettings::txtWidth_Change()
{
    // While the box is unticked, the two sizes change independently.
    if (m_loading || !m_chkConnect->isChecked() || m_isUpdating)
        return;
    apply(m_logic.widthChanged(m_txtWidth->text()), m_txtWidth, m_txtHeight);
}

void frmProjectSettings::txtHeight_Change()
{
    if (m_loading || !m_chkConnect->isChecked() || m_isUpdating)
        return;
    apply(m_logic.heightChanged(m_txtHeight->text()), m_txtHeight, m_txtWidth);
}

void frmProjectSettings::refuse(const QString& message, QLineEdit* box)
{
    // The notice goes through the model's notices, so the dialog needs no notices object of its
    // own.
    m_model.notices().messageBox(message, platform::Notices::Icon::Information, QStringLiteral("Fehler"),
                                 platform::Notices::Buttons::Ok);
    box->setFocus();
    box->selectAll();
}

void frmProjectSettings::cmdAccept_Click()
{
    // Width is checked before height, so if both are invalid, only the width is refused and
    // focused.
    const std::pair<QLineEdit*, QString> sizeBoxes[] = {{m_txtWidth, QStringLiteral("Breite")},
                                                        {m_txtHeight, QStringLiteral("H\u00F6he")}};
    for (const auto& [box, name] : sizeBoxes) {
        if (const auto refusal = AspectRatioLogic::sizeRefusal(name, box->text())) {
            refuse(*refusal, box);
            return;
        }
    }
    const std::optional<AspectRatioLogic::Size> size =
        AspectRatioLogic::acceptedSize(m_txtWidth->text(), m_txtHeight->text());
    // If the logic gives no size, the dialog stays open without a notice.
    if (!size)
        return;
    QString author = m_txtAuthor->text();
    // The author is checked only after both sizes have passed.
    if (const auto refusal = platform::composeForCp1252({author})) {
        refuse(*refusal, m_txtAuthor);
        return;
    }
    // The model is written only after every check has passed, so a refusal leaves it unchanged.
    m_model.WindowWidth = size->width;
    m_model.WindowHeight = size->height;
    m_model.Author = author;
    accept();
}

// Cancel leaves the model as Form_Load found it.
void frmProjectSettings::cmdCancel_Click() { reject(); }

} // namespace app
