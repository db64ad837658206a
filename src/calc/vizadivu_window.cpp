/*
 * Runs the calculator window. The constructor builds the widgets in a fixed order; startUp then
 * wakes the engine, loads the tax rate and reads the window place and layout from DIZOD.DAT. Keys
 * reach the entry box or the selectors through eventFilter and become DeskKey presses. Every
 * press, paste or roll entry ends in afterEngineStep, which beeps, shows messages, adds the step
 * to the shared roll and redraws. settings_ is written back to DIZOD.DAT on layout switches and on
 * exit.
 */
#include "calc/vizadivu_window.h"

#include "calc/desk_key_table.h"
#include "calc/desk_roll.h"
#include "calc/roll_window.h"
#include "calc/vizadivu_parts.h"
#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "common/pasted_number.h"
#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/program_pictures.h"
#include "shell/screen_placement.h"
#include "shell/ver_window.h"
#include "shell/window_setup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>

namespace vizadivu {

// Build order matters. buildMenus enables buttons and images made by buildToolButtons, and
// applyLayout needs every control. startUp comes last so it can move and relayout a finished
// window.
VIZadivu::VIZadivu(AppContext& context, DeskSharedState& desk, DeskRoll& roll)
    : context_(context), desk_(desk), roll_(roll), engine_(desk) {
    setObjectName(QStringLiteral("VIZadivu"));
    setWindowTitle(QStringLiteral("VO電卓DX"));
    setWindowIcon(programIcon());
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setStyleSheet(desk_window::styleSheet());

    buildDisplay();
    buildKeypad();
    buildSliders();
    buildToolButtons();
    buildMenus();
    applyLayout(false);
    finishWindow(this);
    startUp();
}

VIZadivu::~VIZadivu() = default;

void VIZadivu::startUp() {
    engine_.startUp();
    loadTaxRate();
    const SettingsStart loaded =
        startSettings(context_.dataFile("DIZOD.DAT"), context_.ports.clock);
    if (!loaded.notice.empty()) {
        context_.ports.messages.show("VO電卓DX", loaded.notice, MessageIcon::Warning);
    }
    // Without settings, the window keeps its default place and small layout, and the selectors
    // keep the values they were built with.
    if (!loaded.settings) {
        return;
    }
    settings_ = *loaded.settings;
    // Stored positions are in twips and are converted to pixels here.
    move(twips(settings_.left), twips(settings_.top));
    // Only 0 (small) and 1 (big) are known layouts; any other stored value leaves the current
    // layout in place.
    if (settings_.layout == 0 || settings_.layout == 1) {
        applyLayout(settings_.layout == 1);
    }
    // Both selectors restart at 0 on each run, and the engine is given the same positions so it
    // matches what the sliders show.
    sld1_->setValue(0);
    sld2_->setValue(0);
    engine_.setDecimalPlacesPosition(sld1_->value());
    engine_.setRoundingPosition(sld2_->value());
}

void VIZadivu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // This runs only for shows the program itself causes, not ones the window system sends.
    if (!event->spontaneous()) {
        // The frame is known only now: keep the outer size the layout asks for.
        applyLayout(big_);
        becomeActive();
    }
}

void VIZadivu::becomeActive() {
    if (isMinimized() || isMaximized()) {
        showNormal();
    }
    engine_.becomeActive();
    showEngineState();
    focusKeyBox();
}

bool VIZadivu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key, so the watched widget never sees it.
        if (watched == text1_) {
            return typeIntoKeyBox(*keyEvent);
        }
        if (watched == sld1_ || watched == sld2_) {
            return typeIntoSelector(*keyEvent);
        }
    }
    // A disabled image (no timer window) falls through to the default handling.
    if ((watched == image1_ || watched == image2_) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QLabel*>(watched)->isEnabled()) {
        openTool("MENU");
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool VIZadivu::typeIntoKeyBox(const QKeyEvent& keyEvent) {
    if (keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab) {
        // Tab reaches the selectors, which the arrow keys then move.
        return false;
    }
    // These are checked before the key table, so the copy and paste shortcuts copy and paste
    // instead of being looked up as calculator keys.
    if (keyEvent.matches(QKeySequence::Paste)) {
        paste();
    } else if (keyEvent.matches(QKeySequence::Copy)) {
        copyDisplay();
    } else if (keyEvent.key() == Qt::Key_Escape) {
        // Escape is a key the keyboard table leaves free: the "C" of a desk calculator.
        press(DeskKey::Clear);
    } else if (const std::optional<DeskKey> key = deskKeyForVirtualKey(windowsKeyCode(keyEvent))) {
        press(*key);
    }
    // Nothing typed ever reaches the box: its only use is to hold the focus.
    return true;
}

// A focused selector moves with the arrow keys (and Home, End, Page Up, Page Down); Escape
// hands the keyboard back to the calculator, and any other key works the calculator there.
bool VIZadivu::typeIntoSelector(const QKeyEvent& keyEvent) {
    switch (keyEvent.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Returning false lets the slider handle the key itself.
        return false;
    case Qt::Key_Escape:
        focusKeyBox();
        return true;
    default:
        // Focus moves back first, so the key works as if it were typed into the calculator.
        focusKeyBox();
        return typeIntoKeyBox(keyEvent);
    }
}

// The menu's way to move a selector: one step, stopping at either end.
void VIZadivu::stepSelector(QSlider* selector, int step) {
    selector->setValue(selector->value() + step);
    focusKeyBox();
}

void VIZadivu::press(DeskKey key) {
    engine_.press(key);
    afterEngineStep();
}

void VIZadivu::afterEngineStep() {
    if (engine_.beeped()) {
        context_.ports.sound.beep();
    }
    for (const std::string& message : engine_.messages()) {
        context_.ports.messages.show("VO電卓DX", message, MessageIcon::None);
    }
    // Each step's figures go to the shared roll. rollWindow_ is a QPointer, so it becomes null
    // once the roll window closes and deletes itself, and then nothing is refreshed.
    roll_.add(engine_.figures());
    if (rollWindow_) {
        rollWindow_->refresh();
    }
    showEngineState();
    focusKeyBox();
}

// A line of the roll comes back as a pasted number would.
void VIZadivu::enterFromRoll(double value) {
    engine_.enterAsTyped(value);
    afterEngineStep();
}

void VIZadivu::openRoll() {
    if (!rollWindow_) {
        // The roll window is created once and deleted on close. Its callback sends a chosen roll
        // line back through enterFromRoll.
        rollWindow_ = new RollWindow(
            context_, roll_, [this](double value) { enterFromRoll(value); }, this);
        rollWindow_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        rollWindow_->refresh();
    }
    rollWindow_->show();
    rollWindow_->raise();
    rollWindow_->activateWindow();
}

void VIZadivu::focusKeyBox() {
    text1_->setFocus(Qt::OtherFocusReason);
}

QPushButton* VIZadivu::button(const char* name) const {
    // at throws std::out_of_range for a name that is not in buttons_.
    return buttons_.at(name);
}

void VIZadivu::storeWindowPosition() {
    // When the platform does not report window places, the stored place is kept as it was.
    if (!platformKnowsWindowPlaces()) {
        return;
    }
    settings_.left = pixelsToTwips(frameGeometry().x());
    settings_.top = pixelsToTwips(frameGeometry().y());
}

void VIZadivu::saveSettingsOrSay() {
    if (!saveSettings(context_.dataFile("DIZOD.DAT"), settings_)) {
        context_.ports.messages.show("VO電卓DX", "ウィンドウの位置を保存できませんでした！",
                                     MessageIcon::Warning);
    }
}

void VIZadivu::exitWithSaving() {
    if (!platformKnowsWindowPlaces()) {
        saveSettingsOrSay();
        context_.navigator.endProgram();
        return;
    }
    const QRect frame = frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame and screen sizes are given in twips, so clampedToScreen works in the same unit as
    // the stored settings.
    settings_ = clampedToScreen(settings_,
                                {pixelsToTwips(frame.x()), pixelsToTwips(frame.y()),
                                 pixelsToTwips(frame.width()), pixelsToTwips(frame.height())},
                                pixelsToTwips(screen.width()), pixelsToTwips(screen.height()));
    saveSettingsOrSay();
    context_.navigator.endProgram();
}

void VIZadivu::switchLayoutAndSave() {
    // Other layout values are not switched, but the place is still stored and saved.
    if (settings_.layout == 1) {
        applyLayout(false);
        settings_.layout = 0;
    } else if (settings_.layout == 0) {
        applyLayout(true);
        settings_.layout = 1;
    }
    storeWindowPosition();
    saveSettingsOrSay();
    focusKeyBox();
}

void VIZadivu::showVersion() {
    VER version(this);
    version.exec();
    becomeActive();
}

void VIZadivu::copyDisplay() {
    // The display without its grouping, read as a number and written plainly: 1,234.5 →
    // 1234.5, "0." → 0, an error display → 0.
    QString digits = label1_->text();
    digits.remove(QLatin1Char(','));
    label17_->setText(
        QString::fromStdString(plainDecimal(readLeadingNumber(digits.toStdString()))));
    context_.ports.clipboard.setText(label17_->text().toStdString());
}

void VIZadivu::paste() {
    const PastedNumber number = readPastedNumber(context_.ports.clipboard.readText());
    // With no number in the clipboard, the window only beeps and leaves the engine untouched.
    if (!number.value) {
        context_.ports.sound.beep();
        focusKeyBox();
        return;
    }
    engine_.enterAsTyped(*number.value);
    afterEngineStep();
}

void VIZadivu::openTool(const std::string& name) {
    // A tool with no window is ignored; buildMenus has already disabled the items and buttons for
    // it.
    if (!context_.navigator.hasWindow(name)) {
        return;
    }
    // The calculator is cleared with CA before the other tool opens.
    press(DeskKey::ClearAll);
    context_.navigator.navigate(this, name);
}

} // namespace vizadivu
