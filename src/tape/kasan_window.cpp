/*
 * Builds the adding machine window and runs its entry. Enter in the entry box is caught by the
 * event filter and goes to confirmEntry, which hands the text to AddingTape::enter and updates
 * grid, totals and messages according to the outcome. The grid shows the tape through
 * TapeGridModel. The notes and print panels float over the central widget and disable the areas
 * they cover while open. Each show the program makes runs becomeActive. Leaving by back, the end
 * button or the close box first asks mayDiscardTape.
 */
#include "tape/kasan_window.h"

#include "common/number_pattern.h"
#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/manual.h"
#include "shell/window_setup.h"
#include "shell/window_toolbar.h"
#include "tape/tape_entry.h"
#include "tape/tape_grid_model.h"
#include "tape/tape_texts.h"
#include "tape/tape_widgets.h"
#include "tape/tax_tally_panel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

using namespace tape_widgets;

// Compared with windowsKeyCode of the pressed key in eventFilter.
constexpr int kEnterKey = 13;
// At 96 dpi, 600 twips are 40 px and 1800 twips are 120 px.
constexpr double kNumberColumnTwips = 600;
constexpr double kAmountColumnTwips = 1800;

QString operatingNotes() {
    QStringList lines;
    for (std::string_view line : kTapeOperatingNotes) {
        lines << qs(line);
    }
    // The notes are shown one line after another in the word-wrapped label.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

KASAN::KASAN(AppContext& context, TapeMemory& memory)
    : context_(context), memory_(memory), tape_(memory) {
    setObjectName(QStringLiteral("KASAN"));
    setWindowTitle(QStringLiteral(" VO加算機"));

    buildMenus();
    buildToolbar();
    auto* central = new QWidget(this);
    // The grid's two thousand cells come last among the controls, so that assistive tools
    // walking the window meet every other control first.
    QWidget* side = buildSideArea(central);
    // Built after the side area because Qt's default Tab order follows creation order, though the
    // layout below puts the tape on the left.
    QWidget* tapeArea = buildTapeArea(central);
    buildTaxPanel(central);
    // The areas coverControls disables while a panel is open. The panels themselves are not among
    // them, so they stay usable.
    coveredAreas_ = {side, tapeArea, taxPanel_};
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(tapeArea);
    layout->addWidget(side, 0, Qt::AlignTop);
    layout->addWidget(taxPanel_, 0, Qt::AlignTop);
    setCentralWidget(central);
    // After setCentralWidget, because the panels are parented to centralWidget().
    buildPanels();

    // The filter sees Enter and Paste before the line edit does.
    text1_->installEventFilter(this);
    text1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text1_, &QLineEdit::customContextMenuRequested, this, &KASAN::showEntryMenu);
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Label1 shows tapeLiveView of whatever the box holds, redrawn on every change.
        label1_->setText(qs(tapeLiveView(text.toStdString())));
    });
    connect(grid_, &QTableView::clicked, this, [this] { focusEntry(); });
    // finishWindow comes at the end, as its contract asks. keepOwnSize then freezes the built
    // size, and restoreTallyShown comes last because it may widen the window by the panel and
    // freeze it again.
    finishWindow(this);
    keepOwnSize(this);
    restoreTallyShown();
}

void KASAN::buildToolbar() {
    addWindowToolbar(
        this,
        {
            {ToolbarIcon::Open, QStringLiteral("ﾌｧｲﾙを開く"), [this] { openTapeFile(); }},
            {ToolbarIcon::Save, QStringLiteral("名前を付けて保存"), [this] { saveTapeFile(); }},
            {ToolbarIcon::Print, QStringLiteral("印刷"), [this] { showPrintPanel(); }},
            {ToolbarIcon::Help, QStringLiteral("ﾍﾙﾌﾟ"), [this] { openManual(context_, this); }},
        });
}

// Menus beside the toolbar for the ways amounts travel to and from other programs.
void KASAN::buildMenus() {
    const auto addAction = [this](QMenu* menu, const char* name, const QString& caption,
                                  void (KASAN::*slot)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("FileMenu"));
    addAction(file, "ExportCsv", QStringLiteral("CSV形式で保存(&E)…"), &KASAN::exportCsv);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addAction(edit, "PasteRows", QStringLiteral("貼り付け(&P)"), &KASAN::pasteIntoEntry);
    addAction(edit, "CopyTape", QStringLiteral("テープをコピー(&C)"), &KASAN::copyTape);
    buildTaxMenu();
}

QWidget* KASAN::buildTapeArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    label1_ = numberLabel(area, "Label1", 14);
    text1_ = named(new QLineEdit(area), "Text1");
    text1_->setAlignment(Qt::AlignRight);
    label2_ = numberLabel(area, "Label2", 14);
    label5_ = numberLabel(area, "Label5", 10);
    // 800 twips is about 53 px at 96 dpi, so the count keeps its width as its digits grow.
    label5_->setMinimumWidth(twips(800));
    auto* count = new QHBoxLayout;
    count->addStretch();
    count->addWidget(label5_);
    count->addWidget(label(area, "Label10", QStringLiteral("件")));

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label1_);
    layout->addWidget(text1_);
    layout->addWidget(buildClassChoice(area));
    layout->addWidget(buildGrid(area));
    layout->addWidget(label2_);
    layout->addLayout(count);
    return area;
}

QTableView* KASAN::buildGrid(QWidget* parent) {
    gridModel_ = new TapeGridModel(tape_, this);
    grid_ = named(new QTableView(parent), "G");
    grid_->setModel(gridModel_);
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reached by Tab only, for changing a row's tax class by keyboard; a click still sends
    // the keyboard back to the entry box.
    grid_->setFocusPolicy(Qt::TabFocus);
    // Per-item scrolling makes the scroll bar's value a row number, which scrollGridTo relies on.
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Always on, so its width is part of the grid's fixed width below, whether or not the rows
    // overflow.
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setColumnWidth(0, twips(kNumberColumnTwips));
    grid_->setColumnWidth(1, twips(kAmountColumnTwips));
    // Exactly the last ten rows fit below the header.
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    const int frame = 2 * grid_->frameWidth();
    // At 96 dpi, 2400 twips give 160 px for the two columns, plus the scroll bar and both frame
    // edges. The height is the header plus ten rows plus the frame.
    grid_->setFixedSize(twips(kNumberColumnTwips + kAmountColumnTwips) +
                            grid_->verticalScrollBar()->sizeHint().width() + frame,
                        grid_->horizontalHeader()->sizeHint().height() +
                            AddingTape::kRowsInView * rowHeight + frame);
    return grid_;
}

QWidget* KASAN::buildSideArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* frame2 = named(new QGroupBox(QStringLiteral("前の計算"), area), "Frame2");
    // The labels sit in a plain box: directly in the frame, an empty label would be read
    // out by screen readers as the frame's title.
    auto* previous = new QWidget(frame2);
    label4_ = numberLabel(previous, "Label4", 10);
    label6_ = numberLabel(previous, "Label6", 10);
    label6_->setMinimumWidth(twips(800));
    auto* previousCount = new QHBoxLayout;
    previousCount->addStretch();
    previousCount->addWidget(label6_);
    previousCount->addWidget(label(previous, "Label9", QStringLiteral("件")));
    auto* previousLayout = new QVBoxLayout(previous);
    previousLayout->setContentsMargins(0, 0, 0, 0);
    previousLayout->addWidget(label4_);
    previousLayout->addLayout(previousCount);
    auto* frameLayout = new QVBoxLayout(frame2);
    frameLayout->addWidget(previous);

    QPushButton* clear = button(area, "Command2", QStringLiteral("クリア **"));
    QPushButton* notes = button(area, "Command4", QStringLiteral("操作要領"));
    QPushButton* backButton = button(area, "Command3", QStringLiteral("戻る"));
    QPushButton* end = button(area, "Command1", QStringLiteral("終了"));
    connect(clear, &QPushButton::clicked, this, [this] {
        // The tape is cleared first, so clearTape shows the previous calculation just recorded.
        tape_.clear();
        clearTape();
    });
    connect(notes, &QPushButton::clicked, this, [this] { openPanel(picture1_, command5_); });
    connect(backButton, &QPushButton::clicked, this, &KASAN::back);
    connect(end, &QPushButton::clicked, this, [this] {
        if (mayDiscardTape()) {
            context_.navigator.endProgram();
        }
    });

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame2);
    // 240 twips is 16 px at 96 dpi; the 480 below is 32 px.
    layout->addSpacing(twips(240));
    layout->addWidget(clear);
    layout->addWidget(notes);
    layout->addSpacing(twips(480));
    layout->addWidget(backButton);
    layout->addWidget(end);
    return area;
}

void KASAN::buildPanels() {
    // The panels are in no layout, so they lie over the other controls; placePanels sets where.
    picture1_ = named(new QFrame(centralWidget()), "Picture1");
    picture1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Filled, so the controls beneath do not show through.
    picture1_->setAutoFillBackground(true);
    label3_ = label(picture1_, "Label3");
    label3_->setWordWrap(true);
    command5_ = button(picture1_, "Command5", QStringLiteral("閉"));
    connect(command5_, &QPushButton::clicked, this, [this] { closePanel(picture1_); });
    auto* notesLayout = new QVBoxLayout(picture1_);
    notesLayout->addWidget(label3_);
    notesLayout->addStretch();
    notesLayout->addWidget(command5_, 0, Qt::AlignRight);
    picture1_->hide();

    picture2_ = named(new QFrame(centralWidget()), "Picture2");
    picture2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture2_->setAutoFillBackground(true);
    QPushButton* ok = button(picture2_, "Command6", QStringLiteral("ＯＫ"));
    command7_ = button(picture2_, "Command7", QStringLiteral("ｷｬﾝｾﾙ"));
    connect(ok, &QPushButton::clicked, this, &KASAN::printTape);
    connect(command7_, &QPushButton::clicked, this, [this] { closePanel(picture2_); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(command7_);
    auto* printLayout = new QVBoxLayout(picture2_);
    printLayout->addWidget(label(picture2_, "Label7", QStringLiteral("入力分を印刷します")), 0,
                           Qt::AlignHCenter);
    printLayout->addLayout(buttons);
    picture2_->hide();

    for (QFrame* panel : {picture1_, picture2_}) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
        // Escape closes a panel only while the keyboard is inside it.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, [this, panel] { closePanel(panel); });
    }
}

// A panel over the tape takes the keyboard: the controls it covers are out of reach until
// it closes, so that nothing typed lands on the tape unseen.
void KASAN::openPanel(QFrame* panel, QWidget* focus) {
    // Placed just before showing, so the geometry fits the window's present size.
    placePanels();
    panel->show();
    panel->raise();
    // Focus moves into the panel before coverControls disables the area that held it.
    moveFocusVisibly(focus);
    coverControls();
}

void KASAN::closePanel(QFrame* panel) {
    panel->hide();
    coverControls();
    // With the other panel still open, the keyboard goes to its button rather than to the disabled
    // entry.
    if (picture1_->isVisible()) {
        moveFocusVisibly(command5_);
    } else if (picture2_->isVisible()) {
        moveFocusVisibly(command7_);
    } else {
        focusEntry();
    }
}

void KASAN::coverControls() {
    const bool covered = picture1_->isVisible() || picture2_->isVisible();
    for (QWidget* area : coveredAreas_) {
        area->setEnabled(!covered);
    }
}

// The notes cover every control below the tool bar, so that no part of one shows beside them;
// the print panel sits in the middle of the grid.
void KASAN::placePanels() {
    const QRect gridArea(grid_->mapTo(centralWidget(), QPoint(0, 0)), grid_->size());
    picture1_->setGeometry(centralWidget()->rect());
    const QSize printSize = picture2_->sizeHint();
    // Centred on the grid: with the grid's centre at (200, 150) and a 120×60 hint, the panel's top
    // left is (140, 120).
    picture2_->setGeometry(
        QRect(QPoint(0, 0), printSize)
            .translated(gridArea.center() - QPoint(printSize.width() / 2, printSize.height() / 2)));
}

void KASAN::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Placed again after a resize, so the notes still cover the whole central area.
    placePanels();
}

void KASAN::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, as when un-minimizing. Only shows made by the
    // program reactivate the tape, so restoring the window keeps its rows.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void KASAN::becomeActive() {
    // The lists are prepared before the model is told to reread them.
    tape_.becomeActive();
    gridModel_->amountsReplaced();
    label3_->setText(operatingNotes());
    focusEntry();
}

bool KASAN::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_ || event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Intercepted so a paste, by key, goes through pasteIntoEntry.
    if (key->matches(QKeySequence::Paste)) {
        pasteIntoEntry();
        return true;
    }
    if (windowsKeyCode(*key) == kEnterKey) {
        confirmEntry();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void KASAN::confirmEntry() {
    switch (tape_.enter(text1_->text().toStdString())) {
    case AddingTape::EnterOutcome::Appended:
        showAppendedRow();
        break;
    case AddingTape::EnterOutcome::Cleared:
        clearTape();
        break;
    // A full tape changes nothing and keeps the typed text in the box.
    case AddingTape::EnterOutcome::Full:
        break;
    case AddingTape::EnterOutcome::Ignored:
        text1_->clear();
        break;
    case AddingTape::EnterOutcome::InvalidEntry:
        context_.ports.sound.beep();
        warn(kTapeEntryError);
        text1_->clear();
        break;
    }
}

void KASAN::showAppendedRow() {
    // Starting at count shows only the one new row.
    showRowsFrom(tape_.count());
    text1_->clear();
    label1_->clear();
}

// Shows the rows from firstRow to the last with the last rows in view, and the totals.
void KASAN::showRowsFrom(int firstRow) {
    gridModel_->rowsAppended(firstRow);
    // With fewer than ten rows nothing scrolls, so row 1 stays on top.
    if (tape_.count() >= AddingTape::kRowsInView) {
        scrollGridTo(tape_.topRow());
    }
    showTotals();
}

// Shows the tape after a clear: empty rows and totals, the previous calculation filled.
void KASAN::clearTape() {
    gridModel_->amountsReplaced();
    scrollGridTo(1);
    text1_->clear();
    label1_->clear();
    label2_->clear();
    label5_->clear();
    showPrevious();
    showTally();
    context_.ports.sound.beep();
    focusEntry();
}

void KASAN::showTotals() {
    label2_->setText(qs(formatNumber(tape_.total(), kTapeAmountPattern)));
    label5_->setText(qs(formatNumber(tape_.count(), kTapeCountPattern)));
    showTally();
}

void KASAN::showPrevious() {
    const std::optional<PreviousCalculation>& previous = tape_.previous();
    // With no previous calculation (never cleared, or just after a file was opened), both labels
    // are blank.
    label4_->setText(previous ? qs(formatNumber(previous->total, kTapeAmountPattern)) : QString());
    label6_->setText(previous ? qs(formatNumber(previous->count, kTapePreviousCountPattern))
                              : QString());
}

void KASAN::scrollGridTo(int tapeRow) {
    grid_->verticalScrollBar()->setValue(TapeGridModel::modelRow(tapeRow));
}

void KASAN::focusEntry() {
    moveFocusVisibly(text1_);
}

void KASAN::showPrintPanel() {
    openPanel(picture2_, command7_);
}

void KASAN::back() {
    if (!mayDiscardTape()) {
        return;
    }
    // The tape is forgotten only once mayDiscardTape has allowed it.
    tape_.leave();
    context_.navigator.navigate(this, "VIZadivu");
}

// The close box of the window manager (✕, Alt+F4) asks as "戻る" and "終了" do.
void KASAN::closeEvent(QCloseEvent* event) {
    if (mayDiscardTape()) {
        QMainWindow::closeEvent(event);
    } else {
        // Ignoring the event keeps the window open.
        event->ignore();
    }
}

// True when the tape may go (the window closes or a file replaces it): nothing unsaved on
// it, or the user saved it or let it go.
bool KASAN::mayDiscardTape() {
    if (!tape_.hasUnsavedRows()) {
        return true;
    }
    switch (context_.ports.messages.askYesNoCancel(
        std::string(kTapeMessageTitle), std::string(kTapeSaveQuestion), MessageIcon::Question)) {
    case MessageAnswer::Yes:
        // A cancelled or failed save returns false, so the window stays and its rows are kept.
        return saveTapeFile();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

void KASAN::warn(std::string_view message) {
    context_.ports.messages.show(std::string(kTapeMessageTitle), std::string(message),
                                 MessageIcon::Warning);
}

} // namespace vizadivu
