/*
 * A tool window beside the calculator that shows the roll in a multi-selection list, through
 * DeskRollModel and RollLineDelegate. It holds the roll by reference, and the model only catches
 * up when refresh is called, so the owner must call it after each change to the roll.
 * Double-clicking a line, or pressing Enter on it, reads the line's number and passes it to the
 * callback given at construction. The buttons copy the selected lines to the clipboard, clear the
 * roll after a confirmation, or close the window.
 */
#include "calc/roll_window.h"

#include "calc/desk_roll.h"
#include "calc/desk_roll_model.h"
#include "calc/roll_line_delegate.h"
#include "common/leading_number.h"
#include "shell/app_context.h"
#include "shell/window_setup.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace vizadivu {
namespace {

constexpr const char* kTitle = "計算の記録";
constexpr int kWidth = 300;

} // namespace

RollWindow::RollWindow(AppContext& context, DeskRoll& roll, std::function<void(double)> enterNumber,
                       QWidget* calculator)
    : QWidget(calculator, Qt::Window), context_(context), roll_(roll),
      enterNumber_(std::move(enterNumber)) {
    setObjectName(QStringLiteral("KIROKU"));
    setWindowTitle(QString::fromUtf8(kTitle));

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setAccessibleName(QString::fromUtf8(kTitle));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new DeskRollModel(roll_, this);
    list_->setModel(model_);
    list_->setItemDelegate(new RollLineDelegate(list_));
    connect(list_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { enterLine(index.row()); });
    // Enter on the current line does what a double-click does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // WidgetShortcut makes these keys act only while the list has the focus.
        auto* shortcut = new QShortcut(key, list_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (list_->currentIndex().isValid()) {
                enterLine(list_->currentIndex().row());
            }
        });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    const auto makeButton = [this](const char* name, const char* caption, auto slot) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(dialogButtonSize());
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("Command1", "ｺﾋﾟｰ", [this] { copyLines(); }));
    buttons->addWidget(makeButton("Command2", "クリア", [this] { clearRoll(); }));
    buttons->addStretch();
    buttons->addWidget(makeButton("Command3", "閉じる", [this] { close(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // Placement waits until the layout is complete, because placeBeside reads minimumSizeHint to
    // choose the width.
    finishWindow(this);
    placeBeside(calculator);
    list_->scrollToBottom();
    moveFocusVisibly(list_);
}

void RollWindow::refresh() {
    model_->refresh();
    list_->scrollToBottom();
}

void RollWindow::placeBeside(const QWidget* calculator) {
    const QRect frame = calculator->frameGeometry();
    // The width is at least 300 pixels or the layout's minimum, whichever is larger; the height
    // matches the calculator's frame.
    resize(std::max(kWidth, minimumSizeHint().width()), frame.height());
    // To the right of the calculator, or to its left when the screen ends there.
    const QScreen* screen = calculator->screen();
    const bool roomOnTheRight =
        !screen || frame.right() + width() < screen->availableGeometry().right();
    // Example: a frame right edge at 1500, width 300 and available right edge 1700 leave room, so
    // the window's left edge is 1501. With an available right edge of 1600, it moves to
    // frame.left() − 300.
    move(roomOnTheRight ? frame.right() + 1 : frame.left() - width(), frame.top());
    keepOnScreen(this);
}

void RollWindow::copyLines() {
    std::vector<std::size_t> rows;
    // Rows are passed in the order the selection model lists them, which follows the selection
    // rather than the roll.
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    context_.ports.clipboard.setText(roll_.copyText(rows));
}

void RollWindow::clearRoll() {
    if (context_.ports.messages.askOkCancel(kTitle, "計算の記録をすべて消去しますか？",
                                            MessageIcon::Question)) {
        // refresh then brings the model and view up to date with the emptied roll.
        roll_.clear();
        refresh();
    }
}

void RollWindow::enterLine(int row) {
    const DeskFigure& line = roll_.line(static_cast<std::size_t>(row));
    // A divider or an overflow ("1,234E") holds no number to reuse.
    if (line.kind == DeskFigure::Kind::Divider || line.number.ends_with('E')) {
        return;
    }
    std::string digits = line.number;
    // Thousands separators are removed before parsing, so a line shown as "1,234.5" is read from
    // "1234.5".
    std::erase(digits, ',');
    enterNumber_(readLeadingNumber(digits));
}

} // namespace vizadivu
