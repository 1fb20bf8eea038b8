/*
 * Builds the preferences dialog at fixed pixel positions, fills it from AppState, and writes it
 * back only through cmdAccept_Click. The chosen grid colour is held in m_swatchColour rather than
 * read back from the swatch label, so setSwatchColour is the one place that keeps the value and
 * the painted swatch in step. Both browse handlers use the one CommonDialog that AppState keeps
 * for the whole run, so they share its flags and its last file and colour. A click on the swatch
 * does the same as the colour button, and the button handlers run inside platform::guarded.
 */
#include "app/dialogs/frmPreferences.h"

#include "app/state/AppState.h"
#include "app/state/BlueJLauncher.h"
#include "app/dialogs/ClickHandler.h"
#include "app/dialogs/DialogPictures.h"
#include "app/state/SettingsStore.h"
#include "platform/Colour.h"
#include "platform/CommonDialog.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace app {

const QString frmPreferences::FaultyPathMessage =
    QStringLiteral("Der BlueJ - Pfad ist fehlerhaft.\r\nEinige Funktionen können daher nicht arbeiten");
// cmdAccept_Click fills %1 through arg() with the description of the save failure.
const QString frmPreferences::NotSavedMessage =
    QStringLiteral("Die Einstellungen konnten nicht gespeichert werden und gelten nur bis zum Ende des "
                   "Programms.\r\n\r\n%1");

namespace {

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 17);
    return l;
}

// Auto-default is off, so Enter in the path box does not press a browse button.
QPushButton* browseButton(QWidget* parent, int x, int y)
{
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setGeometry(x, y, 25, 23);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// buildControls must run before Form_Load, which fills the controls it creates.
frmPreferences::frmPreferences(AppState& state, SettingsStore& settings, platform::Notices& notices, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_settings(settings), m_notices(notices)
{
    setFont(platform::dialogFont());
    setWindowTitle(QStringLiteral("Korvi - Einstellungen"));
    setFixedSize(500, 278);
    buildControls();
    Form_Load();
}

void frmPreferences::buildControls()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setGeometry(8, 8, 484, 230);
    // The page has no parent until addTab takes it and hands it to the tab widget.
    auto* page = new QWidget;

    auto* bluej = new QGroupBox(QStringLiteral("BlueJ"), page);
    bluej->setGeometry(8, 6, 462, 66);
    label(bluej, QStringLiteral("BlueJ - Programmpfad:"), 12, 20, 300);
    m_txtBlueJPath = new QLineEdit(bluej);
    m_txtBlueJPath->setGeometry(12, 38, 406, 21);
    m_cmdBrowseBlueJ = browseButton(bluej, 424, 37);

    auto* grid = new QGroupBox(QStringLiteral("Gitternetz"), page);
    grid->setGeometry(8, 78, 462, 114);
    label(grid, QStringLiteral("Darstellungsart:"), 12, 20, 180);
    const QString captions[] = {QStringLiteral("Punkte"), QStringLiteral("Kreuze"), QStringLiteral("Linien")};
    // Row i is grid style number i; for example, i = 1 (crosses) puts the option at y = 40 + 22 =
    // 62 and its picture one pixel lower, at 63.
    for (int i = 0; i < 3; ++i) {
        const int y = 40 + i * 22;
        m_picGridStyle[i] = new QLabel(grid);
        m_picGridStyle[i]->setGeometry(16, y + 1, 16, 16);
        m_picGridStyle[i]->setPixmap(QPixmap::fromImage(drawGridStylePicture(i)));
        m_optGridStyle[i] = new QRadioButton(captions[i], grid);
        m_optGridStyle[i]->setGeometry(40, y, 150, 18);
    }
    label(grid, QStringLiteral("Farbe des Gitternetzes:"), 220, 20, 200);
    m_picGridColor = new QLabel(grid);
    m_picGridColor->setGeometry(220, 41, 65, 20);
    m_picGridColor->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picGridColor->setLineWidth(1);
    // Without auto-fill, the Window colour that setSwatchColour puts in the palette would not be
    // painted.
    m_picGridColor->setAutoFillBackground(true);
    m_cmdBrowseGridColor = browseButton(grid, 291, 40);

    m_tabs->addTab(page, QStringLiteral("Allgemein"));
    m_tabs->setCurrentIndex(0);

    m_cmdAccept = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_cmdAccept->setGeometry(380, 245, 112, 25);
    m_cmdAccept->setAutoDefault(false);

    connect(m_cmdBrowseBlueJ, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { cmdBrowseBlueJ_Click(); }); });
    connect(m_cmdBrowseGridColor, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { cmdBrowseGridColor_Click(); }); });
    // The swatch label has no click signal of its own; ClickHandler makes a click on it open the
    // same colour dialog as the button.
    ClickHandler::install(m_picGridColor, [this] { picGridColor_Click(); });
    connect(m_cmdAccept, &QPushButton::clicked, this, [this] { platform::guarded([this] { cmdAccept_Click(); }); });
}

void frmPreferences::Form_Load()
{
    m_tabs->setCurrentIndex(0);
    // A stored style without an option selects none.
    if (m_state.GridStyle >= 0 && m_state.GridStyle <= 2)
        m_optGridStyle[m_state.GridStyle]->setChecked(true);
    // Form_Load goes through setSwatchColour so that m_swatchColour, which cmdAccept_Click stores,
    // matches what the swatch shows.
    setSwatchColour(m_state.GridColor);
    m_txtBlueJPath->setText(m_state.BlueJPath);
}

void frmPreferences::setSwatchColour(uint32_t colour)
{
    m_swatchColour = colour;
    QPalette pal = m_picGridColor->palette();
    pal.setColor(QPalette::Window, platform::toQColor(colour));
    m_picGridColor->setPalette(pal);
}

void frmPreferences::cmdBrowseBlueJ_Click()
{
    platform::CommonDialog& dialog = m_state.preferencesDialog();
    dialog.setFilter(BlueJLauncher::browseFilter());
    dialog.setFlags(platform::CommonDialog::FileMustExist);
    dialog.ShowOpen();
    const QString chosen = dialog.Filename();
    // With no file name, the path box keeps its text.
    if (chosen.isEmpty())
        return;
    // Any other file is dropped without a word.
    if (BlueJLauncher::isUsable(chosen))
        m_txtBlueJPath->setText(chosen);
}

void frmPreferences::cmdBrowseGridColor_Click()
{
    // The dialog starts from its own last colour. Only a confirmed colour
    // reaches the swatch; the cancel is told apart by the cancel failure.
    platform::CommonDialog& dialog = m_state.preferencesDialog();
    // Without the cancel failure, a cancelled dialog would look like a confirmed choice of its
    // last colour.
    dialog.setCancelError(true);
    try {
        dialog.ShowColor();
    } catch (const platform::RuntimeError& error) {
        // The flag goes back to false on every path, because the file browse uses the same dialog
        // and does not set the flag itself.
        dialog.setCancelError(false);
        if (error.number() == platform::CommonDialog::CancelErrorNumber)
            return;
        // Any other failure reaches the caller with the flag already reset.
        throw;
    }
    dialog.setCancelError(false);
    setSwatchColour(dialog.Color());
}

void frmPreferences::picGridColor_Click() { cmdBrowseGridColor_Click(); }

void frmPreferences::cmdAccept_Click()
{
    // The first ticked option wins. With none ticked, which happens after a stored style outside
    // 0..2, style 2 is stored.
    m_state.GridStyle = m_optGridStyle[0]->isChecked() ? 0 : m_optGridStyle[1]->isChecked() ? 1 : 2;
    m_state.GridColor = m_swatchColour;
    const QString path = m_txtBlueJPath->text();
    // A path that fails the check is only reported; it is still stored below.
    if (!BlueJLauncher::isUsable(path))
        m_notices.messageBox(FaultyPathMessage, platform::Notices::Icon::Information, QString(),
                             platform::Notices::Buttons::Ok);
    m_state.BlueJPath = path;
    try {
        // The state already holds all three values; if one write fails, the writes after it are
        // skipped.
        m_settings.SaveRegistryLong(QStringLiteral("GridColor"), static_cast<int32_t>(m_state.GridColor));
        m_settings.SaveRegistryLong(QStringLiteral("GridStyle"), m_state.GridStyle);
        m_settings.SaveRegistryString(QStringLiteral("BlueJPath"), m_state.BlueJPath);
    } catch (const platform::RuntimeError& error) {
        // The values hold for this run; the user learns that they are not
        // kept and which file refused them.
        m_notices.messageBox(NotSavedMessage.arg(error.description()), platform::Notices::Icon::Exclamation,
                             QStringLiteral("Fehler"), platform::Notices::Buttons::Ok);
    }
    // The dialog closes even after a failed save, because the values still hold for this run.
    accept();
}

} // namespace app
