/*
 * Builds the sound source window around a SoundSourceForm that holds the logic. The window shows
 * the sound table in a read-only grid, passes key presses, Enter and clicks to the form, and
 * applies each step the form returns. apply refreshes the three value labels and then moves the
 * focus, opening a line edit over its label when the step asks for the number or name box. The
 * grid is refilled whenever the program shows the window and after each save.
 */
#include "timer/ongen_window.h"

#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/manual.h"
#include "shell/window_setup.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vizadivu {
namespace {

// Enter's Windows key code, compared with what windowsKeyCode returns.
constexpr int kEnterKey = 13;
// One header row above one row per sound entry.
constexpr int kGridRows = kSoundEntryCount + 1;
// Column widths in twips, converted by twips(); only the name column may grow beyond its value.
constexpr std::array<double, 4> kColumnTwips{500, 600, 800, 2000};
constexpr int kNameColumn = 2;

// Cells are enabled but can be neither selected nor edited. Fixed cells (the header row and the
// number column) take the button colours, and only the name and file columns are left-aligned.
QTableWidgetItem* gridCell(const std::string& text, bool fixed, bool leftAligned) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment((leftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    if (fixed) {
        item->setBackground(QPalette().button());
        item->setForeground(QPalette().buttonText());
    }
    return item;
}

} // namespace

ONGEN::ONGEN(AppContext& context, TimerSharedState& timer)
    : context_(context), timer_(timer),
      form_(timer.soundTable, timer.soundSelection, context.appFolder,
            {context.ports.messages, context.ports.fileDialogs, context.ports.sound,
             context.ports.clock}) {
    setObjectName(QStringLiteral("ONGEN"));
    setWindowTitle(QString::fromUtf8(SoundSourceForm::kTitle));
    buildMenus();
    addHelpToolBar(this, context_);
    buildControls();
    finishWindow(this);
    keepOwnSize(this);
}

void ONGEN::buildMenus() {
    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m3->setObjectName(QStringLiteral("M3"));
    connect(addNamedAction(m3, "M31", QStringLiteral("ﾍﾙﾌﾟ(&H)")), &QAction::triggered, this,
            [this] { openManual(context_, this); });
}

void ONGEN::buildGrid(QWidget* parent) {
    g1_ = new QTableWidget(kGridRows, 4, parent);
    g1_->setObjectName(QStringLiteral("G1"));
    g1_->horizontalHeader()->hide();
    g1_->horizontalHeader()->setStretchLastSection(true);
    g1_->verticalHeader()->hide();
    g1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g1_->setSelectionMode(QAbstractItemView::NoSelection);
    g1_->setFocusPolicy(Qt::NoFocus);
    g1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum width is the sum of the column widths plus the frame on both sides. The minimum
    // height fits every row, since both scroll bars are off.
    int width = 2 * g1_->frameWidth();
    for (int column = 0; column < 4; ++column) {
        int columnWidth = twips(kColumnTwips[column]);
        if (column == kNameColumn) {
            // The longest name shows whole, with the cell's padding on both sides.
            columnWidth =
                std::max(columnWidth, fullWidthTextWidth(g1_, kLongestSoundName) + twips(150));
        }
        g1_->setColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    g1_->setMinimumWidth(width);
    g1_->setMinimumHeight(2 * g1_->frameWidth() +
                          kGridRows * g1_->verticalHeader()->defaultSectionSize());
}

void ONGEN::fillGrid() {
    // Row 0 is the header and row k shows the form's gridRow(k), so grid rows match sound entry
    // numbers.
    g1_->clearContents();
    for (int column = 0; column < 4; ++column) {
        g1_->setItem(0, column, gridCell(SoundSourceForm::kGridHeader[column], true, false));
    }
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        const std::array<std::string, 4> row = form_.gridRow(k);
        for (int column = 0; column < 4; ++column) {
            g1_->setItem(k, column, gridCell(row[column], column == 0, column >= 2));
        }
    }
}

void ONGEN::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* frame = new QGroupBox(QStringLiteral("音源一覧表"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    buildGrid(frame);
    (new QVBoxLayout(frame))->addWidget(g1_);

    label4_ = makeLabel(central, "Label4", QStringLiteral("ＮＯ："));
    label1_ = makeLabel(central, "Label1");
    label5_ = makeLabel(central, "Label5", QStringLiteral("音源名："));
    label2_ = makeLabel(central, "Label2");
    auto* label6 = makeLabel(central, "Label6", QStringLiteral("音源（wav）ファイル名："));
    label3_ = makeLabel(central, "Label3");
    // The three value labels are sunken panels with a common minimum width.
    for (QLabel* label : {label1_, label2_, label3_}) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(twips(2400));
    }
    // Clicks on the number and name labels, and on their captions, open the matching box; label3_
    // does not react to clicks.
    for (QLabel* label : {label4_, label1_, label5_, label2_}) {
        label->installEventFilter(this);
    }
    text1_ = makeBox(central, "Text1");
    text2_ = makeBox(central, "Text2");
    // Both boxes start hidden. openBox shows one over its label, and most focus losses hide it
    // again.
    for (QLineEdit* box : {text1_, text2_}) {
        box->setAlignment(Qt::AlignLeft);
        box->installEventFilter(this);
        box->hide();
    }

    command1_ = makeButton(central, "Command1", QStringLiteral("保存設定"));
    command2_ = makeButton(central, "Command2", QStringLiteral("音源の選択"));
    auto* command3 = makeButton(central, "Command3", QStringLiteral("音源なし"));
    command4_ = makeButton(central, "Command4", QStringLiteral("ﾘｾｯﾄ"));
    auto* command5 = makeButton(central, "Command5", QStringLiteral("戻る"));
    // Saving changes the table, so the grid is refilled after the step is applied.
    connect(command1_, &QPushButton::clicked, this, [this] {
        apply(form_.save());
        fillGrid();
    });
    connect(command2_, &QPushButton::clicked, this, [this] { apply(form_.chooseFile()); });
    connect(command3, &QPushButton::clicked, this, [this] { apply(form_.chooseNoSource()); });
    connect(command4_, &QPushButton::clicked, this, [this] { apply(form_.reset()); });
    connect(command5, &QPushButton::clicked, this,
            [this] { context_.navigator.navigate(this, "TM1"); });

    // Each box lies over its label while it is open.
    auto* entry = new QGridLayout;
    entry->addWidget(label4_, 0, 0);
    entry->addWidget(label1_, 0, 1);
    entry->addWidget(text1_, 0, 1);
    entry->addWidget(label5_, 1, 0);
    entry->addWidget(label2_, 1, 1);
    entry->addWidget(text2_, 1, 1);
    entry->addWidget(label6, 2, 0);
    entry->addWidget(label3_, 2, 1);
    entry->setColumnStretch(1, 1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(command2_, 0, 0);
    buttons->addWidget(command3, 0, 1);
    buttons->addWidget(command1_, 1, 0);
    buttons->addWidget(command4_, 1, 1);
    buttons->addWidget(command5, 2, 1);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(frame);
    layout->addLayout(entry);
    layout->addLayout(buttons);
}

void ONGEN::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a show requested by the program refills the grid and reopens the number box.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void ONGEN::becomeActive() {
    fillGrid();
    // Every activation starts with the number box open and focused, holding the text the form
    // gives for it.
    openBox(SoundSourceBox::Number);
}

void ONGEN::openBox(SoundSourceBox which) {
    QLineEdit* box = which == SoundSourceBox::Number ? text1_ : text2_;
    // The form supplies the box's starting text. raise keeps the box above the label that shares
    // its grid cell.
    box->setText(QString::fromStdString(form_.openBox(which)));
    box->show();
    box->raise();
    moveFocusVisibly(box);
}

void ONGEN::apply(const SoundSourceStep& step, QLineEdit* box) {
    // clearBox only acts when a box was passed, so steps from the buttons, applied without one,
    // leave the box text alone.
    if (step.clearBox && box) {
        box->clear();
    }
    label1_->setText(QString::fromStdString(form_.numberLabel()));
    label2_->setText(QString::fromStdString(form_.nameLabel()));
    label3_->setText(QString::fromStdString(form_.fileLabel()));
    // Focus None leaves the focus where it is; the box cases reopen a box, and the others focus a
    // button.
    switch (step.focus) {
    case SoundSourceFocus::None:
        break;
    case SoundSourceFocus::NumberBox:
        openBox(SoundSourceBox::Number);
        break;
    case SoundSourceFocus::NameBox:
        openBox(SoundSourceBox::Name);
        break;
    case SoundSourceFocus::ChooseButton:
        moveFocusVisibly(command2_);
        break;
    case SoundSourceFocus::SaveButton:
        moveFocusVisibly(command1_);
        break;
    case SoundSourceFocus::ResetButton:
        moveFocusVisibly(command4_);
        break;
    }
}

bool ONGEN::boxKey(QLineEdit* box, QKeyEvent* event) {
    const bool numberBox = box == text1_;
    const int keyCode = windowsKeyCode(*event);
    const bool enter = keyCode == kEnterKey;
    // Every key first goes to the form's key-down handler. A step that moves the focus consumes
    // the key, Enter included, so Enter's own handler runs only when the key-down step leaves the
    // focus alone.
    const SoundSourceStep keyDown =
        numberBox ? form_.numberBoxKeyDown(keyCode) : form_.nameBoxKeyDown(keyCode);
    apply(keyDown, box);
    if (keyDown.focus != SoundSourceFocus::None) {
        return true;
    }
    // Keys other than Enter that move no focus go on to the line edit and are typed normally.
    if (!enter) {
        return false;
    }
    // Enter passes the box's current text to the form, and the key is consumed.
    const std::string text = box->text().toStdString();
    apply(numberBox ? form_.numberBoxEnter(text) : form_.nameBoxEnter(text), box);
    return true;
}

bool ONGEN::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == text1_ || box == text2_)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return boxKey(box, static_cast<QKeyEvent*>(event));
        // Input-method composition lets the form react to typed text; the event then goes on to
        // the base filter.
        case QEvent::InputMethod:
            apply(form_.boxTextInput(), box);
            break;
        case QEvent::FocusOut: {
            // A message box over the window leaves the box open, as on the desktops this
            // window comes from; any other focus move closes it.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                box->hide();
            }
            break;
        }
        default:
            break;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Only left-button releases on the watched labels open a box; anything else goes to the base
    // filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == label1_ || watched == label4_) {
            openBox(SoundSourceBox::Number);
            return true;
        }
        if (watched == label2_ || watched == label5_) {
            openBox(SoundSourceBox::Name);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vizadivu
