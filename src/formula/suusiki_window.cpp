/*
 * Builds the formula calculator window around a FormulaSession made from DATT.DAT and forwards
 * each button press and Enter key to that session. After each step it redraws the slot list, the
 * head, the boxes and the answer from the session. The constructor lays out the entry area, the
 * keypad, the function, variable and command columns, and two hidden help panels that cover the
 * buttons. Text2 is the box that the keys edit. Combo1 lists the 26 entries and evaluates its own
 * edit text on Enter. Both pass their input through StorableFormula. After showing, evaluating or
 * clearing all slots, tellAboutSlotFile reports the session's notice and any failed save.
 */
#include "formula/suusiki_window.h"

#include "formula/formula_box_editing.h"
#include "formula/formula_help.h"
#include "formula/formula_keys.h"
#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/window_setup.h"
#include "shell/window_toolbar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <map>

namespace vizadivu {
namespace {

// The key code that eventFilter compares with windowsKeyCode to detect Enter.
constexpr int kEnterKey = 13;
constexpr const char* kFormulaFileFilter = "数式ﾌｧｲﾙ (*.DAT)|*.DAT";
constexpr const char* kMessageTitle = "Check";
constexpr const char* kSlotsNotSaved = "数式を保存できませんでした！";

// The view need not end in a null character, so its size is passed explicitly.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A help text as a label shows it: its CR LF line ends as plain line feeds.
QString helpText(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Returns the same widget, so it can be created and named in one expression.
template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), QLatin1String(name));
}

// A key that puts text into the formula box: small, and it leaves the focus (and a
// selection) in the box.
QPushButton* insertionButton(QWidget* parent, const QString& name, const QString& caption,
                             double widthTwips) {
    auto* key = named(new QPushButton(caption, parent), name);
    key->setFocusPolicy(Qt::NoFocus);
    // Sizes are given in twips: keypad keys are 500 wide, function keys 600 and letter keys 420,
    // all 400 high.
    key->setFixedSize(twips(widthTwips), twips(400));
    return key;
}

// Keeps what the slot file cannot hold out of a formula, typed or pasted.
class StorableFormula : public QValidator {
  public:
    using QValidator::QValidator;
    // The cursor is set to the length of the filtered text before it. If characters before the
    // cursor are dropped, the cursor moves back by that many. The result is always Acceptable
    // because the input has already been rewritten into storable text.
    State validate(QString& input, int& pos) const override {
        const std::u16string before = input.left(pos).toStdU16String();
        pos = static_cast<int>(storableFormula(before).size());
        input = QString::fromStdU16String(storableFormula(input.toStdU16String()));
        return Acceptable;
    }
};

// Where each keypad button stands: rows of four, as the keys are numbered.
struct KeyPlace {
    const char* name;
    int row;
    int column;
};
// Eighteen keys, with two on the last row. Each name must match a control in kInsertionKeys, or
// keys.at throws while the keypad is built.
constexpr KeyPlace kKeypadPlaces[] = {
    {"Command14", 0, 0}, {"Command15", 0, 1}, {"Command16", 0, 2}, {"Command17", 0, 3},
    {"Command18", 1, 0}, {"Command19", 1, 1}, {"Command20", 1, 2}, {"Command21", 1, 3},
    {"Command22", 2, 0}, {"Command23", 2, 1}, {"Command24", 2, 2}, {"Command25", 2, 3},
    {"Command26", 3, 0}, {"Command27", 3, 1}, {"Command28", 3, 2}, {"Command29", 3, 3},
    {"Command30", 4, 0}, {"Command31", 4, 1}};
// The order of this list sets the order of the buttons in the function frame, three to a row.
constexpr const char* kFunctionButtons[] = {"Command3",  "Command4",  "Command5", "Command6",
                                            "Command7",  "Command8",  "Command9", "Command10",
                                            "Command11", "Command12", "Command13"};

} // namespace

// The session reads and saves DATT.DAT in the data folder and is given the clock port.
SUUSIKI::SUUSIKI(AppContext& context)
    : context_(context), session_(context.dataFile("DATT.DAT"), context.ports.clock) {
    setObjectName(QStringLiteral("SUUSIKI"));
    setWindowTitle(QStringLiteral("数式/関数"));
    buildToolbar();

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout;
    // AlignTop keeps columns of different heights aligned at their tops.
    columns->addWidget(buildKeypad(), 0, Qt::AlignTop);
    columns->addWidget(buildFunctions(), 0, Qt::AlignTop);
    columns->addWidget(buildVariables(), 0, Qt::AlignTop);
    columns->addWidget(buildCommands(), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildEntryArea());
    layout->addLayout(columns);
    setCentralWidget(central);
    // The panels are built on centralWidget(), so this must come after setCentralWidget.
    buildHelpPanels();

    finishWindow(this);
    keepOwnSize(this);
    // The window opens at the position read from DIZOD.DAT.
    placeAtMainWindowPosition(this, context_.dataFile("DIZOD.DAT"));
}

void SUUSIKI::buildToolbar() {
    addWindowToolbar(
        this,
        {
            {ToolbarIcon::Open, QStringLiteral("ﾌｧｲﾙを開く"), [this] { openFormulaFile(); }},
            {ToolbarIcon::Save, QStringLiteral("名前を付けて保存"), [this] { saveFormulaFile(); }},
            {ToolbarIcon::Print, QStringLiteral("変数の印刷"), [this] { printSlots(); }},
            {ToolbarIcon::Help, QStringLiteral("ﾍﾙﾌﾟ"), [this] { showUsageHelp(); }},
        });
}

QWidget* SUUSIKI::buildEntryArea() {
    auto* area = new QWidget(this);
    label2_ = named(new QLabel(area), QStringLiteral("Label2"));
    combo1_ = named(new QComboBox(area), QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    // Typed text never becomes a new item, so the list always holds exactly the 26 entries that
    // showSlots adds.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setMaxVisibleItems(kSlotCount);
    // A width of its own, so that the window's size does not follow the slots' lengths.
    combo1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo1_->setMinimumContentsLength(30);
    combo1_->lineEdit()->setValidator(new StorableFormula(combo1_));
    // The edit field passes its focus to the list, so the keyboard's keys reach the list.
    combo1_->installEventFilter(this);
    // Items are added in slot order, so the index of the chosen item is the slot number.
    connect(combo1_, &QComboBox::activated, this, &SUUSIKI::selectSlot);

    text2_ = named(new QLineEdit(area), QStringLiteral("Text2"));
    text2_->setValidator(new StorableFormula(text2_));
    // Enter in this box is caught in eventFilter and runs calculate.
    text2_->installEventFilter(this);

    label1_ = named(new QLabel(area), QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The answer can be selected with the mouse so it can be copied.
    label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont answerFont = label1_->font();
    answerFont.setPointSize(14);
    label1_->setFont(answerFont);

    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label2_, 0, 0);
    layout->addWidget(combo1_, 0, 1);
    layout->addWidget(text2_, 1, 1);
    layout->addWidget(named(new QLabel(QStringLiteral("Ans："), area), QStringLiteral("Label3")), 2,
                      0);
    layout->addWidget(label1_, 2, 1);
    // Column 0 holds the head label and "Ans：", so it gets a minimum width.
    layout->setColumnMinimumWidth(0, twips(450));
    return area;
}

QWidget* SUUSIKI::buildKeypad() {
    auto* keypad = new QWidget(this);
    auto* grid = new QGridLayout(keypad);
    grid->setContentsMargins(0, 0, 0, 0);
    // Indexes the insertion keys by control name so that each keypad place can find its key. The
    // lambdas below capture the key by reference.
    std::map<std::string_view, const InsertionKey*> keys;
    for (const InsertionKey& key : kInsertionKeys) {
        keys[key.control] = &key;
    }
    for (const KeyPlace& place : kKeypadPlaces) {
        const InsertionKey& key = *keys.at(place.name);
        QPushButton* pressed =
            insertionButton(keypad, QLatin1String(place.name), qs(key.caption), 500);
        connect(pressed, &QPushButton::clicked, this,
                [this, &key] { insertText(qs(key.inserted)); });
        grid->addWidget(pressed, place.row, place.column);
    }
    return keypad;
}

QWidget* SUUSIKI::buildFunctions() {
    auto* frame = named(new QGroupBox(QStringLiteral("関数"), this), QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    int index = 0;
    // Each function name is matched against every key: a name with no key adds nothing, and index
    // counts only the buttons placed. With eleven buttons, the last one lands at row 3, column 1,
    // and "？" follows at row 3, column 2.
    for (const char* name : kFunctionButtons) {
        for (const InsertionKey& key : kInsertionKeys) {
            if (key.control != name) {
                continue;
            }
            QPushButton* pressed =
                insertionButton(frame, QLatin1String(name), qs(key.caption), 600);
            pressed->setToolTip(qs(key.toolTip));
            connect(pressed, &QPushButton::clicked, this,
                    [this, &key] { insertText(qs(key.inserted)); });
            grid->addWidget(pressed, index / 3, index % 3);
            ++index;
        }
    }
    QPushButton* help = button(frame, "Command38", QStringLiteral("？"));
    help->setFixedSize(twips(600), twips(400));
    connect(help, &QPushButton::clicked, this, &SUUSIKI::showFunctionHelp);
    grid->addWidget(help, index / 3, index % 3);
    return frame;
}

QWidget* SUUSIKI::buildVariables() {
    auto* frame = named(new QGroupBox(QStringLiteral("変数"), this), QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame);
    constexpr int kColumns = 5;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QString letter(QLatin1Char(slotLetter(slot)));
        QPushButton* pressed =
            insertionButton(frame, QStringLiteral("Command33(%1)").arg(slot), letter, 420);
        connect(pressed, &QPushButton::clicked, this, [this, letter] { insertText(letter); });
        grid->addWidget(pressed, slot / kColumns, slot % kColumns);
    }
    QPushButton* clearAll = button(frame, "Command34", QStringLiteral("変数ｸﾘｱ"));
    connect(clearAll, &QPushButton::clicked, this, &SUUSIKI::clearAllSlots);
    // With 26 letters in 5 columns, Z sits at row 5, column 0. The clear-all button starts at row
    // 5, column 1 and spans the remaining 4 columns.
    grid->addWidget(clearAll, kSlotCount / kColumns, kSlotCount % kColumns, 1,
                    kColumns - kSlotCount % kColumns);
    return frame;
}

QWidget* SUUSIKI::buildCommands() {
    auto* area = new QWidget(this);
    QPushButton* calculateButton = button(area, "Command1", QStringLiteral("計算"));
    QPushButton* clear = button(area, "Command32", QStringLiteral("CL"));
    QPushButton* backspace = button(area, "Command35", QStringLiteral("BS"));
    QPushButton* del = button(area, "Command36", QStringLiteral("DEL"));
    QPushButton* backButton = button(area, "Command37", QStringLiteral("戻る"));
    QPushButton* end = button(area, "Command2", QStringLiteral("終了"));
    // These keys leave the focus and any selection in the formula box, which editPosition reads.
    for (QPushButton* editing : {clear, backspace, del}) {
        editing->setFocusPolicy(Qt::NoFocus);
    }
    connect(calculateButton, &QPushButton::clicked, this, &SUUSIKI::calculate);
    connect(clear, &QPushButton::clicked, this, &SUUSIKI::clearEntry);
    connect(backspace, &QPushButton::clicked, this, &SUUSIKI::deleteBeforeCursor);
    connect(del, &QPushButton::clicked, this, &SUUSIKI::deleteAfterCursor);
    connect(backButton, &QPushButton::clicked, this, &SUUSIKI::back);
    connect(end, &QPushButton::clicked, this, [this] { context_.navigator.endProgram(); });

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calculateButton);
    layout->addWidget(clear);
    layout->addWidget(backspace);
    layout->addWidget(del);
    // A gap separates the editing keys from Back and End.
    layout->addSpacing(twips(240));
    layout->addWidget(backButton);
    layout->addWidget(end);
    return area;
}

void SUUSIKI::buildHelpPanels() {
    // The lambda fills the label and close-button pointers through its reference parameters. The
    // frames sit in no layout, so placePanels sets their geometry.
    const auto panel = [this](const char* name, const char* labelName, const char* closeName,
                              QLabel*& shown, QPushButton*& close) {
        auto* frame = named(new QFrame(centralWidget()), QLatin1String(name));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setAutoFillBackground(true);
        shown = named(new QLabel(frame), QLatin1String(labelName));
        close = button(frame, closeName, QStringLiteral("閉"));
        // "閉" beside the text, so that the longest help still fits the window's height.
        auto* layout = new QHBoxLayout(frame);
        layout->addWidget(shown, 1, Qt::AlignTop);
        layout->addWidget(close, 0, Qt::AlignTop);
        frame->hide();
        return frame;
    };
    picture1_ = panel("Picture1", "Label4", "Command39", label4_, command39_);
    picture2_ = panel("Picture2", "Label5", "Command40", label5_, command40_);
    // Only the usage help's close button is filtered; eventFilter uses this to close that panel
    // when the button loses the focus.
    command39_->installEventFilter(this);
    connect(command39_, &QPushButton::clicked, this, [this] {
        picture1_->hide();
        // After a panel closes, the focus returns to the formula box with the cursor at the end.
        focusBoxAtEnd();
    });
    connect(command40_, &QPushButton::clicked, this, [this] {
        picture2_->hide();
        focusBoxAtEnd();
    });
}

// The help panels cover the buttons below the formula box.
void SUUSIKI::placePanels() {
    QRect area = centralWidget()->rect();
    // The top of the area is the bottom edge of Text2, mapped into the central widget's
    // coordinates; both panels get the same rectangle.
    area.setTop(text2_->mapTo(centralWidget(), QPoint(0, text2_->height())).y());
    for (QFrame* panel : {picture1_, picture2_}) {
        panel->setGeometry(area);
    }
}

void SUUSIKI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Placing the panels again after each resize keeps them covering the buttons.
    placePanels();
}

void SUUSIKI::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events that come from the window system, such as restoring a minimized window, are
    // spontaneous. Only a show started by the program runs the becoming-active steps.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void SUUSIKI::becomeActive() {
    // The session is activated first so that showSlots draws its fresh state. The slot-file report
    // then covers anything the activation produced.
    session_.activate();
    showSlots();
    tellAboutSlotFile();
    focusBoxAtEnd();
}

void SUUSIKI::closeEvent(QCloseEvent* event) {
    // Closing this window shows the main window and lets the close go ahead.
    context_.navigator.show("VIZadivu");
    event->accept();
}

bool SUUSIKI::eventFilter(QObject* watched, QEvent* event) {
    // The cast to QKeyEvent is made only after the event type is checked. Returning true keeps the
    // Enter key from reaching the widget.
    if (event->type() == QEvent::KeyPress &&
        windowsKeyCode(*static_cast<QKeyEvent*>(event)) == kEnterKey) {
        if (watched == text2_) {
            calculate();
            return true;
        }
        if (watched == combo1_) {
            calculateFromList();
            return true;
        }
    }
    // The usage help closes when its button loses the focus, but not when the user merely
    // switches to another application.
    if (watched == command39_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // ActiveWindowFocusReason comes from switching windows and PopupFocusReason from a popup;
        // a Tab or a click elsewhere still closes the panel.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            picture1_->hide();
        }
    }
    // All other events go to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void SUUSIKI::insertText(const QString& text) {
    showEdit(
        insertAtCursor(text2_->text().toStdU16String(), editPosition(), text.toStdU16String()));
}

void SUUSIKI::deleteBeforeCursor() {
    showEdit(vizadivu::deleteBeforeCursor(text2_->text().toStdU16String(), editPosition()));
}

void SUUSIKI::deleteAfterCursor() {
    // The length of the selection is passed so DEL can remove the whole selection from its start.
    showEdit(vizadivu::deleteAfterCursor(text2_->text().toStdU16String(), editPosition(),
                                         text2_->selectedText().size()));
}

// Where the keys edit the formula box: at the start of a selection, else at the cursor.
int SUUSIKI::editPosition() const {
    return text2_->hasSelectedText() ? text2_->selectionStart() : text2_->cursorPosition();
}

void SUUSIKI::showEdit(const BoxEdit& edit) {
    // setText moves the cursor to the end, so the edit's cursor position is set after it and after
    // the focus has moved.
    text2_->setText(QString::fromStdU16String(edit.text));
    moveFocusVisibly(text2_);
    text2_->setCursorPosition(static_cast<int>(edit.cursor));
}

void SUUSIKI::clearEntry() {
    session_.clearEntry();
    // The answer lives only in this window, so it is cleared here.
    label1_->clear();
    showBox();
    moveFocusVisibly(text2_);
}

void SUUSIKI::calculate() {
    evaluate(text2_->text());
    focusBoxAtEnd();
}

void SUUSIKI::calculateFromList() {
    const QString formula = combo1_->currentText();
    text2_->setText(formula);
    evaluate(formula);
    moveFocusVisibly(combo1_);
    // The focus goes back to the list's edit field, with the cursor at the end and nothing
    // selected.
    combo1_->lineEdit()->end(false);
}

void SUUSIKI::evaluate(const QString& formula) {
    // The formula is passed as UTF-8. The list is redrawn afterwards because evaluating may change
    // a slot, and the beep comes only after any slot-file message.
    const Evaluation evaluation = session_.evaluate(formula.toStdString());
    showSlots();
    label1_->setText(qs(session_.answer()));
    tellAboutSlotFile();
    if (evaluation.beep) {
        context_.ports.sound.beep();
    }
}

void SUUSIKI::selectSlot(int slot) {
    // The chosen slot's head is shown, and the box shows the formula the session now holds.
    session_.select(slot);
    label2_->setText(qs(session_.headText()));
    showBox();
    focusBoxAtEnd();
}

void SUUSIKI::clearAllSlots() {
    // Only OK beeps and clears; the focus returns to the box either way.
    if (context_.ports.messages.askOkCancel(
            kMessageTitle, "本当に変数を全部クリアしてよろしいですか？", MessageIcon::None)) {
        context_.ports.sound.beep();
        session_.clearAllSlots();
        showSlots();
        tellAboutSlotFile();
    }
    moveFocusVisibly(text2_);
}

void SUUSIKI::openFormulaFile() {
    const std::optional<std::string> chosen = context_.ports.fileDialogs.chooseFileToOpen(
        {"ﾌｧｲﾙを開く", context_.appFolder.string(), kFormulaFileFilter, {}});
    if (chosen) {
        // On success the list is redrawn and the old answer cleared.
        if (session_.openFormulaFile(*chosen)) {
            showSlots();
            label1_->clear();
        } else {
            warn("読み込めませんでした！");
        }
    }
    focusBoxAtEnd();
}

void SUUSIKI::saveFormulaFile() {
    const std::optional<std::string> chosen = context_.ports.fileDialogs.chooseFileToSave(
        {"名前を付けて保存", context_.appFolder.string(), kFormulaFileFilter, {}});
    // A cancelled dialog gives no path, and nothing is saved.
    if (chosen && !session_.saveFormulaFile(*chosen)) {
        warn("保存できませんでした！");
    }
    focusBoxAtEnd();
}

void SUUSIKI::printSlots() {
    context_.ports.printer.printLines(session_.printout());
    focusBoxAtEnd();
}

void SUUSIKI::showFunctionHelp() {
    label5_->setText(helpText(functionHelpText()));
    // The other panel is hidden first so that only one help shows. The panels are placed for the
    // current size before this one is shown and raised above the buttons.
    picture1_->hide();
    placePanels();
    picture2_->show();
    picture2_->raise();
    moveFocusVisibly(command40_);
}

void SUUSIKI::showUsageHelp() {
    label4_->setText(helpText(usageHelpText()));
    picture2_->hide();
    placePanels();
    picture1_->show();
    picture1_->raise();
    // Focusing the close button is what later lets a focus-out close the usage help.
    moveFocusVisibly(command39_);
}

void SUUSIKI::back() {
    context_.navigator.navigate(this, "VIZadivu");
}

// Fills the slot list afresh and shows the session's formula and head.
void SUUSIKI::showSlots() {
    // The list is cleared and filled again with all 26 entries.
    combo1_->clear();
    for (const std::string& entry : session_.slotTable().entries()) {
        combo1_->addItem(qs(entry));
    }
    // The arrow keys move on from the current slot.
    combo1_->setCurrentIndex(session_.currentSlot());
    // The index is set after the fill because clearing the list resets it.
    label2_->setText(qs(session_.headText()));
    showBox();
}

// The formula box and the slot list's edit field show the session's formula.
void SUUSIKI::showBox() {
    // This overrides the edit text that setCurrentIndex put in the list's field.
    combo1_->setEditText(qs(session_.boxText()));
    text2_->setText(qs(session_.boxText()));
}

void SUUSIKI::focusBoxAtEnd() {
    moveFocusVisibly(text2_);
    // The cursor moves to the end without selecting anything.
    text2_->end(false);
}

// A slot file that could not be read or written is never passed over in silence.
void SUUSIKI::tellAboutSlotFile() {
    const std::string notice = session_.takeNotice();
    // An empty notice shows no message.
    if (!notice.empty()) {
        context_.ports.messages.show(kMessageTitle, notice, MessageIcon::Warning);
    }
    // This is checked separately, so both messages can appear one after the other.
    if (!session_.slotFileSaved()) {
        warn(kSlotsNotSaved);
    }
}

void SUUSIKI::warn(const char* message) {
    context_.ports.messages.show(kMessageTitle, message, MessageIcon::Warning);
}

} // namespace vizadivu
