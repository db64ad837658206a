/*
 * Builds the calculator window's menus and keeps the tax-rate choice in step with the shared desk
 * state. buildMenus fills the main bar with the file, help and copy menus. It then creates a
 * second QMenuBar inside the central widget and hands it to buildTaxMenu, buildPricingMenu and
 * buildSelectorMenu, in that order, because the tax menu creates the display's pop-up menu that
 * the pricing menu adds to. Most items either press a calculator key through addKeyItem and press,
 * or call a window method. desk_.taxRate holds the rate; loadTaxRate and chooseTaxRate write it,
 * and showTaxRateChoice then checks the matching radio item.
 */
#include "calc/tax_rate.h"
#include "calc/tax_rate_dialog.h"
#include "calc/vizadivu_parts.h"
#include "calc/vizadivu_window.h"
#include "shell/app_context.h"
#include "shell/manual.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

namespace vizadivu {

void VIZadivu::buildMenus() {
    // Each action gets an object name so later code can find it with findChild, as the tool
    // entries and the pop-up's copy item below do. The returned pointer lets a caller add a
    // shortcut.
    const auto addAction = [this](QMenu* menu, const char* name, const QString& caption,
                                  auto slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };
    QMenu* m1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m1->setObjectName(QStringLiteral("M1"));
    addAction(m1, "M12", QStringLiteral("日数計算(&N)"), [this] { openTool("HIZUKE"); });
    addAction(m1, "M13", QStringLiteral("加算機(&K)"), [this] { openTool("KASAN"); });
    addAction(m1, "M14", QStringLiteral("数式/関数(&S)"), [this] { openTool("SUUSIKI"); });
    addAction(m1, "M15", QStringLiteral("VOﾀｲﾏｰ(&T)"), [this] { openTool("MENU"); });
    addSeparator(m1, "M16");
    // Ctrl+Q quits by the same path as the other exits: the window place is clamped and saved
    // before the program ends.
    addAction(m1, "M11", QStringLiteral("終了(&E)"), [this] {
        exitWithSaving();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m3->setObjectName(QStringLiteral("M3"));
    addAction(m3, "M31", QStringLiteral("ﾍﾙﾌﾟ(&H)"), [this] { openManual(context_, this); });
    addSeparator(m3, "M33");
    addAction(m3, "M32", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), [this] { showVersion(); });

    m4_ = menuBar()->addMenu(QStringLiteral("ｺﾋﾟｰ(&C)"));
    m4_->setObjectName(QStringLiteral("M4"));
    // M41 is looked up by name in buildTaxMenu for the display pop-up, so it must be added before
    // that call.
    addAction(m4_, "M41", QStringLiteral("ｺﾋﾟｰ(&C)"), [this] { copyDisplay(); });
    addAction(m4_, "M42", QStringLiteral("貼り付け(&P)"), [this] { paste(); });
    // The menus added beside the classic four stand in a second row at the top of the
    // window: the small layout's menu bar has room for the four only, and no menu may hide
    // behind an overflow button.
    secondMenuRow_ = new QMenuBar(centralWidget());
    secondMenuRow_->setObjectName(QStringLiteral("MenuRow2"));
    secondMenuRow_->setNativeMenuBar(false);
    // Order matters here. buildTaxMenu creates displayMenu_ and buildPricingMenu adds to it, so
    // the other order would use displayMenu_ while it is still null.
    buildTaxMenu();
    buildPricingMenu();
    buildSelectorMenu();

    // Tools that this program does not have are left disabled.
    const std::pair<const char*, const char*> toolEntries[] = {
        {"M12", "HIZUKE"}, {"M13", "KASAN"}, {"M14", "SUUSIKI"}, {"M15", "MENU"}};
    // Each entry pairs an action name from the file menu with the window name the navigator is
    // asked about. The action names must match the ones added above for findChild to return an
    // action.
    for (const auto& [action, tool] : toolEntries) {
        findChild<QAction*>(QLatin1String(action))->setEnabled(context_.navigator.hasWindow(tool));
    }
    const std::pair<const char*, const char*> toolButtons[] = {
        {"Command29", "HIZUKE"}, {"Command30", "SUUSIKI"}, {"Command33", "KASAN"}};
    for (const auto& [name, tool] : toolButtons) {
        // button() looks the name up in buttons_, which buildToolButtons fills; the constructor
        // runs that before buildMenus.
        button(name)->setEnabled(context_.navigator.hasWindow(tool));
    }
    // The two images open the timer tool, and eventFilter ignores clicks on them while they are
    // disabled.
    const bool hasTimer = context_.navigator.hasWindow("MENU");
    image1_->setEnabled(hasTimer);
    image2_->setEnabled(hasTimer);
}

// Beside the classic menus: the tax keys, their rate and the roll. The display's pop-up
// menu offers the copy command and the two tax keys.
void VIZadivu::buildTaxMenu() {
    QMenu* m5 = secondMenuRow_->addMenu(QStringLiteral("税計算(&X)"));
    m5->setObjectName(QStringLiteral("M5"));
    // The returned actions are kept so the same two objects, shortcuts included, can be placed in
    // the display pop-up at the end.
    QAction* included = addKeyItem(m5, "M51", QStringLiteral("税込(&I)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_I), DeskKey::TaxIncluded);
    QAction* excluded = addKeyItem(m5, "M52", QStringLiteral("税抜(&O)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_O), DeskKey::TaxExcluded);
    m5->addSeparator()->setObjectName(QStringLiteral("M56"));
    // A QActionGroup is exclusive by default, so checking one rate item unchecks the others.
    // showTaxRateChoice relies on this to move the check.
    taxRates_ = new QActionGroup(this);
    const auto addRate = [this, m5](const char* name, const QString& caption) {
        QAction* action = m5->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        taxRates_->addAction(action);
        return action;
    };
    // Triggering a checkable item checks it before the slot runs. That is why each path ends in
    // showTaxRateChoice, which puts the check back on the rate actually in force, for example
    // after a failed save or a cancelled dialog.
    connect(addRate("M53", QStringLiteral("税率 10%（標準）")), &QAction::triggered, this,
            [this] { chooseTaxRate(kStandardTaxRate); });
    connect(addRate("M54", QStringLiteral("税率 8%（軽減）")), &QAction::triggered, this,
            [this] { chooseTaxRate(kReducedTaxRate); });
    connect(addRate("M55", QStringLiteral("その他の税率(&R)…")), &QAction::triggered, this,
            [this] { chooseOtherTaxRate(); });
    m5->addSeparator()->setObjectName(QStringLiteral("M57"));
    QAction* roll = m5->addAction(QStringLiteral("計算の記録(&L)"));
    roll->setObjectName(QStringLiteral("M58"));
    roll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(roll, &QAction::triggered, this, &VIZadivu::openRoll);

    // The pop-up is parented to the window. The M41 action itself is added, so the pop-up and the
    // copy menu trigger the same object.
    displayMenu_ = new QMenu(this);
    displayMenu_->setObjectName(QStringLiteral("DisplayMenu"));
    displayMenu_->addAction(findChild<QAction*>(QStringLiteral("M41")));
    displayMenu_->addSeparator();
    displayMenu_->addAction(included);
    displayMenu_->addAction(excluded);
}

// A menu item that works a calculator key, with its keyboard shortcut.
QAction* VIZadivu::addKeyItem(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& shortcut, DeskKey key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The key is captured by value, so each item presses its own key.
    connect(action, &QAction::triggered, this, [this, key] { press(key); });
    return action;
}

// The pricing keys, in keys the keyboard table leaves free: Ctrl+G (原価, genka), Ctrl+B
// (売価, baika), Ctrl+R (粗利率, arari-ritsu). The display's pop-up menu offers them too.
void VIZadivu::buildPricingMenu() {
    QMenu* m6 = secondMenuRow_->addMenu(QStringLiteral("利益計算(&P)"));
    m6->setObjectName(QStringLiteral("M6"));
    // This separator parts the pricing keys from the tax keys already in the pop-up.
    displayMenu_->addSeparator();
    const auto addPricingKey = [this, m6](const char* name, const QString& caption, Qt::Key letter,
                                          DeskKey key) {
        displayMenu_->addAction(
            addKeyItem(m6, name, caption, QKeySequence(Qt::CTRL | letter), key));
    };
    addPricingKey("M61", QStringLiteral("原価(&C)"), Qt::Key_G, DeskKey::Cost);
    addPricingKey("M62", QStringLiteral("売価(&S)"), Qt::Key_B, DeskKey::Sell);
    addPricingKey("M63", QStringLiteral("粗利率(&M)"), Qt::Key_R, DeskKey::Margin);
}

// The rate of the last run; the standard rate when its file is missing or unreadable.
void VIZadivu::loadTaxRate() {
    // The clock port is passed to the loader. Any notice it returns is shown as a warning, but the
    // returned rate is used either way.
    const TaxRateFile file =
        vizadivu::loadTaxRate(context_.dataFile(kTaxRateFileName), context_.ports.clock);
    if (!file.notice.empty()) {
        context_.ports.messages.show("VO電卓DX", file.notice, MessageIcon::Warning);
    }
    desk_.taxRate = file.rate;
    showTaxRateChoice();
}

void VIZadivu::chooseTaxRate(double rate) {
    // The file is written first and desk_.taxRate changes only on success, so the rate in use
    // always matches the saved one. On failure the old rate stays and its item is checked again.
    if (!saveTaxRate(context_.dataFile(kTaxRateFileName), rate)) {
        context_.ports.messages.show("VO電卓DX",
                                     std::string(kTaxRateFileName) +
                                         " に書き込めないため、税率を変えられませんでした！",
                                     MessageIcon::Warning);
        showTaxRateChoice();
        return;
    }
    desk_.taxRate = rate;
    showTaxRateChoice();
    focusKeyBox();
}

void VIZadivu::chooseOtherTaxRate() {
    TaxRateDialog dialog(desk_.taxRate, context_.ports.messages, this);
    // Both an accepted dialog and a present rate are needed. A cancel, or an accept with no rate,
    // leaves the rate unchanged and only restores the check.
    if (dialog.exec() == QDialog::Accepted && dialog.rate()) {
        chooseTaxRate(*dialog.rate());
    } else {
        showTaxRateChoice();
    }
    focusKeyBox();
}

void VIZadivu::showTaxRateChoice() {
    // The comparison is exact: a rate equal to either constant checks its own item, and any other
    // value, such as one from the dialog, checks the "other rate" item.
    const char* checked = desk_.taxRate == kStandardTaxRate  ? "M53"
                          : desk_.taxRate == kReducedTaxRate ? "M54"
                                                             : "M55";
    findChild<QAction*>(QLatin1String(checked))->setChecked(true);
}

// The two selectors from the keyboard, in keys the keyboard table leaves free: the
// brackets step the decimal places along F 5 4 3 2 1 0, the backslash switches 5/4 and ↓.
void VIZadivu::buildSelectorMenu() {
    QMenu* m7 = secondMenuRow_->addMenu(QStringLiteral("小数点(&D)"));
    m7->setObjectName(QStringLiteral("M7"));
    const auto addStep = [this, m7](const char* name, const QString& caption,
                                    const QKeySequence& shortcut, QSlider* selector, int step) {
        QAction* action = m7->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // selector and step are captured per action, so the two bracket items move the same slider
        // in opposite directions.
        connect(action, &QAction::triggered, this,
                [this, selector, step] { stepSelector(selector, step); });
    };
    addStep("M71", QStringLiteral("小数桁を左へ(&L)"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
            sld1_, -1);
    addStep("M72", QStringLiteral("小数桁を右へ(&R)"),
            QKeySequence(Qt::CTRL | Qt::Key_BracketRight), sld1_, 1);
    m7->addSeparator()->setObjectName(QStringLiteral("M73"));
    QAction* rounding = m7->addAction(QStringLiteral("5/4 と ↓ の切り替え(&T)"));
    rounding->setObjectName(QStringLiteral("M74"));
    rounding->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backslash));
    // One step makes the toggle: from 0 it steps up one, and from any other value it steps down
    // one.
    connect(rounding, &QAction::triggered, this,
            [this] { stepSelector(sld2_, sld2_->value() == 0 ? 1 : -1); });
}

} // namespace vizadivu
