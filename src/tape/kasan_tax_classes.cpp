/*
 * Builds and runs the adding machine's tax-class controls: the radio buttons beside the entry, the
 * 税率 menu with its keys, a row's own menu, and the tally panel. kClassKeys drives all three lists,
 * so each class has the same caption, key and name everywhere. The class for the next rows is
 * shown in two places, the button group and the menu's action group, and chooseNextClass sets the
 * tape and both of them together. Row-class and tax-choice changes go through the tape and then
 * showTally.
 */
#include "shell/app_context.h"
#include "shell/window_setup.h"
#include "tape/kasan_window.h"
#include "tape/tally_setting.h"
#include "tape/tape_grid_model.h"
#include "tape/tape_texts.h"
#include "tape/tape_widgets.h"
#include "tape/tax_tally_panel.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>

// The adding machine's tax classes: the class for the rows that follow, a row's class, and
// the panel that tallies the tape by tax rate.
namespace vizadivu {
namespace {

using namespace tape_widgets;

// A class's integer value serves as its id in the button group and as its index in
// nextClassActions_.
struct ClassKeys {
    TaxClass taxClass;
    const char* choiceName; // the radio button beside the entry
    const char* caption;
    Qt::Key key; // chooses the class for the rows that follow; with Ctrl, a row's class
};

// This order sets the order of the radio buttons and of both menu blocks. A key alone chooses the
// next class; with Ctrl, it sets a row's class.
constexpr ClassKeys kClassKeys[] = {
    {TaxClass::Standard, "TaxClass10", "10%", Qt::Key_F2},
    {TaxClass::Reduced, "TaxClass8", "8% ※", Qt::Key_F3},
    {TaxClass::Exempt, "TaxClass0", "対象外 非", Qt::Key_F4},
};

// NativeText writes the key the way the platform shows it in menus.
QString keyText(QKeySequence sequence) {
    return sequence.toString(QKeySequence::NativeText);
}

} // namespace

// Three choices beside the entry, each with its key written after it.
QWidget* KASAN::buildClassChoice(QWidget* parent) {
    auto* area = named(new QWidget(parent), "TaxClassChoice");
    classChoice_ = new QButtonGroup(area);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    // 60 twips is 1/24 inch, so 4 px at 96 dpi.
    layout->setSpacing(twips(60));
    for (const ClassKeys& keys : kClassKeys) {
        auto* choice =
            named(new QRadioButton(QStringLiteral("%1 %2").arg(QString::fromUtf8(keys.caption),
                                                               keyText(QKeySequence(keys.key))),
                                   area),
                  keys.choiceName);
        // Tab only: a click chooses the class but leaves the keyboard in the entry box.
        choice->setFocusPolicy(Qt::TabFocus);
        choice->setChecked(keys.taxClass == TaxClass::Standard);
        // The id is the enum value, so idClicked's id converts straight back to a TaxClass.
        classChoice_->addButton(choice, static_cast<int>(keys.taxClass));
        layout->addWidget(choice);
    }
    layout->addStretch();
    // idClicked fires on a click, not on setChecked, so chooseNextClass checking a button here
    // causes no loop.
    connect(classChoice_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseNextClass(static_cast<TaxClass>(id)); });
    return area;
}

// The menu "税率" holds every tax action with its key, so each is reachable by keyboard.
void KASAN::buildTaxMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("税率(&T)"));
    menu->setObjectName(QStringLiteral("TaxMenu"));
    // A QActionGroup is exclusive by default, so checking one class unchecks the others.
    auto* nextClasses = new QActionGroup(this);
    for (const ClassKeys& keys : kClassKeys) {
        QAction* next =
            menu->addAction(QStringLiteral("次の行を %1 に").arg(QString::fromUtf8(keys.caption)));
        next->setObjectName(QStringLiteral("Next%1").arg(QLatin1String(keys.choiceName)));
        next->setShortcut(QKeySequence(keys.key));
        next->setCheckable(true);
        next->setChecked(keys.taxClass == TaxClass::Standard);
        nextClasses->addAction(next);
        // Kept so that a class chosen by radio button also checks its menu entry.
        nextClassActions_[static_cast<std::size_t>(keys.taxClass)] = next;
        connect(next, &QAction::triggered, this, [this, keys] { chooseNextClass(keys.taxClass); });
    }
    menu->addSeparator();
    for (const ClassKeys& keys : kClassKeys) {
        QAction* row = menu->addAction(
            QStringLiteral("選んだ行を %1 に").arg(QString::fromUtf8(keys.caption)));
        row->setObjectName(QStringLiteral("Row%1").arg(QLatin1String(keys.choiceName)));
        row->setShortcut(QKeySequence(Qt::CTRL | keys.key));
        connect(row, &QAction::triggered, this,
                [this, keys] { changeRowClass(targetRow(), keys.taxClass); });
    }
    menu->addSeparator();
    showTallyAction_ = menu->addAction(QStringLiteral("税率別集計を表示(&S)"));
    showTallyAction_->setObjectName(QStringLiteral("ShowTaxTally"));
    showTallyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    showTallyAction_->setCheckable(true);
    // toggled also fires when the check is set by code, which is why restoreTallyShown blocks this
    // action's signals.
    connect(showTallyAction_, &QAction::toggled, this, &KASAN::setTallyShown);
    QAction* copy = menu->addAction(QStringLiteral("税率別集計をコピー(&C)"));
    copy->setObjectName(QStringLiteral("CopyTaxTally"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(copy, &QAction::triggered, this, &KASAN::copyTally);
}

void KASAN::buildTaxPanel(QWidget* parent) {
    taxPanel_ = new TaxTallyPanel(parent);
    // The panel stays hidden until restoreTallyShown or the menu shows it.
    taxPanel_->hide();
    connect(taxPanel_, &TaxTallyPanel::choicesChanged, this, [this](TaxChoices choices) {
        tape_.setTaxChoices(choices);
        showTally();
    });
    connect(taxPanel_, &TaxTallyPanel::copyRequested, this, &KASAN::copyTally);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QTableView::customContextMenuRequested, this, &KASAN::showRowMenu);
}

// The panel as it was when the program last ran.
void KASAN::restoreTallyShown() {
    const StoredTallySetting stored =
        readTallySetting(context_.dataFile(kTallySettingFile), context_.ports.clock);
    if (!stored.notice.empty()) {
        warn(stored.notice);
    }
    // Without the blocker, setChecked would run setTallyShown, writing the setting back and moving
    // focus. The panel is laid out directly instead.
    const QSignalBlocker quiet(showTallyAction_);
    showTallyAction_->setChecked(stored.shown);
    showPanelBeside(stored.shown);
}

void KASAN::chooseNextClass(TaxClass taxClass) {
    tape_.setNextClass(taxClass);
    classChoice_->button(static_cast<int>(taxClass))->setChecked(true);
    nextClassActions_[static_cast<std::size_t>(taxClass)]->setChecked(true);
}

// The row the keys act on: the grid's current row while the grid has the keyboard, else
// the last row.
int KASAN::targetRow() const {
    // Without a current index, row() is -1, giving 0. That fails the range check, so the last row
    // is used. On an empty tape the result is 0, which changeRowClass ignores.
    const int current = grid_->currentIndex().row() + 1;
    const bool inGrid = grid_->hasFocus() && current >= 1 && current <= tape_.count();
    return inGrid ? current : tape_.count();
}

void KASAN::changeRowClass(int row, TaxClass taxClass) {
    if (row < 1 || row > tape_.count()) {
        return;
    }
    tape_.setTaxClass(row, taxClass);
    gridModel_->rowChanged(row);
    showTally();
}

// A row's own menu: its class.
void KASAN::showRowMenu(const QPoint& at) {
    // A click below the last row gives an invalid index, so row 0 and no menu.
    const int row = grid_->indexAt(at).row() + 1;
    if (row < 1 || row > tape_.count()) {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("RowMenu"));
    // The menu deletes itself once closed, so popups do not pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ClassKeys& keys : kClassKeys) {
        QAction* choice = menu->addAction(QString::fromUtf8(keys.caption));
        choice->setCheckable(true);
        // No action group here: only the row's present class is shown checked.
        choice->setChecked(tape_.taxClass(row) == keys.taxClass);
        connect(choice, &QAction::triggered, this,
                [this, row, keys] { changeRowClass(row, keys.taxClass); });
    }
    menu->popup(grid_->viewport()->mapToGlobal(at));
}

void KASAN::setTallyShown(bool shown) {
    showPanelBeside(shown);
    // A failed write only warns; the panel keeps the state just chosen.
    if (!writeTallySetting(context_.dataFile(kTallySettingFile), shown)) {
        warn(kTapeSaveError);
    }
    focusEntry();
}

// The window grows by the panel and shrinks back; it stays wholly on the screen.
void KASAN::showPanelBeside(bool shown) {
    taxPanel_->setVisible(shown);
    // The tally is filled before the layout is measured, so the panel's size hint reflects its
    // text.
    showTally();
    // keepOwnSize froze the window's size. The limits are lifted so the window can grow by the
    // panel or shrink back.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Recomputed now, with the panel shown or hidden, so keepOwnSize measures the new layout and
    // not the old one.
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
    keepOwnSize(this);
    keepOnScreen(this);
}

void KASAN::showTally() {
    // isHidden checks the panel's own flag. It still fills the panel while the window itself is
    // not yet shown, as during construction.
    if (!taxPanel_->isHidden()) {
        taxPanel_->showChoices(tape_.taxChoices());
        taxPanel_->showTally(tape_.taxTally());
    }
}

void KASAN::copyTally() {
    // With no tally, the clipboard is left untouched.
    if (const std::optional<TaxTally> tally = tape_.taxTally()) {
        context_.ports.clipboard.setText(tallyAsTabText(*tally, false));
    }
    focusEntry();
}

} // namespace vizadivu
