#include "calc/vizadivu_window.h"

#include "calc/desk_key_table.h"
#include "calc/desk_roll.h"
#include "calc/roll_window.h"
#include "calc/tax_rate.h"
#include "calc/tax_rate_dialog.h"
#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "common/pasted_number.h"
#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/manual.h"
#include "shell/program_pictures.h"
#include "shell/ver_window.h"
#include "shell/window_setup.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <algorithm>

namespace vizadivu {
namespace {

constexpr double kBigWidth = 6080;
constexpr double kBigHeight = 8430;
constexpr double kSmallWidth = 3240;
constexpr double kSmallHeight = 4740;

// The keypad buttons: object name, caption and operation, in their grid places (5 columns).
struct KeypadButton {
    const char* name;
    const char* caption;
    DeskKey key;
    int row;
    int column;
    int columnSpan;
    const char* style;
};

constexpr const char* kDigitStyle = "digit";
constexpr const char* kOperatorStyle = "operator";
constexpr const char* kClearStyle = "clear";
constexpr const char* kMemoryStyle = "memory";

constexpr KeypadButton kKeypad[] = {
    {"Command26", "CA", DeskKey::ClearAll, 0, 1, 1, kClearStyle},
    {"Command12", "C", DeskKey::Clear, 0, 2, 1, kClearStyle},
    {"Command19", "CE", DeskKey::ClearEntry, 0, 3, 1, kClearStyle},
    {"Command27", "→", DeskKey::DeleteLast, 0, 4, 1, kOperatorStyle},
    {"Command32", "GT", DeskKey::GrandTotal, 1, 0, 1, kMemoryStyle},
    {"Command23", "CM", DeskKey::ClearMemory, 1, 1, 1, kMemoryStyle},
    {"Command22", "RM", DeskKey::RecallMemory, 1, 2, 1, kMemoryStyle},
    {"Command21", "M-", DeskKey::MemoryMinus, 1, 3, 1, kMemoryStyle},
    {"Command20", "M+", DeskKey::MemoryPlus, 1, 4, 1, kMemoryStyle},
    {"Command7", "7", DeskKey::Digit7, 2, 0, 1, kDigitStyle},
    {"Command8", "8", DeskKey::Digit8, 2, 1, 1, kDigitStyle},
    {"Command9", "9", DeskKey::Digit9, 2, 2, 1, kDigitStyle},
    {"Command24", "√", DeskKey::Root, 2, 3, 1, kOperatorStyle},
    {"Command18", "％", DeskKey::Percent, 2, 4, 1, kOperatorStyle},
    {"Command4", "4", DeskKey::Digit4, 3, 0, 1, kDigitStyle},
    {"Command5", "5", DeskKey::Digit5, 3, 1, 1, kDigitStyle},
    {"Command6", "6", DeskKey::Digit6, 3, 2, 1, kDigitStyle},
    {"Command16", "×", DeskKey::Times, 3, 3, 1, kOperatorStyle},
    {"Command17", "÷", DeskKey::Divide, 3, 4, 1, kOperatorStyle},
    {"Command1", "1", DeskKey::Digit1, 4, 0, 1, kDigitStyle},
    {"Command2", "2", DeskKey::Digit2, 4, 1, 1, kDigitStyle},
    {"Command3", "3", DeskKey::Digit3, 4, 2, 1, kDigitStyle},
    {"Command13", "＋", DeskKey::Plus, 4, 3, 1, kOperatorStyle},
    {"Command15", "－", DeskKey::Minus, 4, 4, 1, kOperatorStyle},
    {"Command10", "0", DeskKey::Digit0, 5, 0, 1, kDigitStyle},
    {"Command36", "+/-", DeskKey::ChangeSign, 5, 1, 1, kDigitStyle},
    {"Command11", "・", DeskKey::Point, 5, 2, 1, kDigitStyle},
    {"Command14", "＝", DeskKey::Equals, 5, 3, 2, kOperatorStyle},
};
// "OFF" shares the keypad grid but ends the program instead of working the engine.
constexpr int kOffRow = 0;
constexpr int kOffColumn = 0;
constexpr int kKeypadRows = 6;
constexpr int kKeypadColumns = 5;

const char* const kPlaceLabels[] = {"F", "5", "4", "3", "2", "1", "0"};

const QString kStyleSheet = QStringLiteral(R"(
QMainWindow, #centralWidget { background: #e6e8ea; }
QMenuBar::item { padding: 2px 3px; }
#display { background: #c9dcc0; border: 2px solid #5d6b57; border-radius: 5px; }
#display QLabel { color: #1d261a; background: transparent; }
QPushButton { border: 1px solid #8c9096; border-radius: 4px; padding: 0px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e4e6e8); }
QPushButton:pressed { background: #c8ccd0; }
QPushButton:disabled { color: #a4a8ac; }
QPushButton[keyStyle="operator"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                   stop:0 #6f7882, stop:1 #59616a); color: white; }
QPushButton[keyStyle="clear"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                stop:0 #f29a59, stop:1 #e27b33); color: white; }
QPushButton[keyStyle="memory"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                 stop:0 #7ea7cf, stop:1 #5d88b4); color: white; }
QPushButton[keyStyle="tool"] { background: #f6f6f2; color: #2c3440; }
QLabel[sliderLabel="true"] { color: #30343a; }
)");

QFont sized(QFont font, double points, bool bold = false) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

VIZadivu::VIZadivu(AppContext& context, DeskSharedState& desk, DeskRoll& roll)
    : context_(context), desk_(desk), roll_(roll), engine_(desk) {
    setObjectName(QStringLiteral("VIZadivu"));
    setWindowTitle(QStringLiteral("VO電卓DX"));
    setWindowIcon(programIcon());
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setStyleSheet(kStyleSheet);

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

void VIZadivu::buildDisplay() {
    display_ = new QWidget(centralWidget());
    display_->setObjectName(QStringLiteral("display"));
    const auto makeLabel = [this](const char* name, Qt::Alignment alignment) {
        auto* label = new QLabel(display_);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(alignment);
        return label;
    };
    label1_ = makeLabel("Label1", Qt::AlignRight | Qt::AlignVCenter);
    label1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label1_, &QLabel::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu_->popup(label1_->mapToGlobal(at)); });
    label12_ = makeLabel("Label12", Qt::AlignRight | Qt::AlignVCenter);
    label13_ = makeLabel("Label13", Qt::AlignLeft | Qt::AlignVCenter);
    label2_ = makeLabel("Label2", Qt::AlignLeft | Qt::AlignVCenter);

    // The copy command's scratch field, outside the visible area.
    label17_ = new QLabel(centralWidget());
    label17_->setObjectName(QStringLiteral("Label17"));
    label17_->setGeometry(-2000, -2000, 100, 20);

    // The hidden key box: it holds the focus so that every key stroke reaches the keypad.
    text1_ = new QLineEdit(centralWidget());
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(-2000, -2000, 20, 20);
    text1_->installEventFilter(this);
}

void VIZadivu::buildKeypad() {
    for (const KeypadButton& key : kKeypad) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), centralWidget());
        button->setObjectName(QLatin1String(key.name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("keyStyle", QLatin1String(key.style));
        buttons_[key.name] = button;
        const DeskKey deskKey = key.key;
        connect(button, &QPushButton::clicked, this, [this, deskKey] { press(deskKey); });
    }
    auto* off = new QPushButton(QStringLiteral("OFF"), centralWidget());
    off->setObjectName(QStringLiteral("Command25"));
    off->setFocusPolicy(Qt::NoFocus);
    off->setProperty("keyStyle", QLatin1String(kClearStyle));
    buttons_["Command25"] = off;
    connect(off, &QPushButton::clicked, this, &VIZadivu::exitWithSaving);
}

void VIZadivu::buildSliders() {
    const auto makeSlider = [this](const char* name, int maximum) {
        auto* slider = new QSlider(Qt::Horizontal, centralWidget());
        slider->setObjectName(QLatin1String(name));
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setRange(0, maximum);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        return slider;
    };
    sld1_ = makeSlider("SLD1", 6);
    sld2_ = makeSlider("SLD2", 1);
    connect(sld1_, &QSlider::valueChanged, this, [this](int position) {
        engine_.setDecimalPlacesPosition(position);
        focusKeyBox();
    });
    connect(sld2_, &QSlider::valueChanged, this, [this](int position) {
        engine_.setRoundingPosition(position);
        focusKeyBox();
    });
    const auto makeLabel = [this](const QString& name, const QString& text) {
        auto* label = new QLabel(text, centralWidget());
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("sliderLabel", true);
        return label;
    };
    for (int i = 0; i < 7; ++i) {
        placeLabels_.push_back(
            makeLabel(QStringLiteral("Label%1").arg(3 + i), QLatin1String(kPlaceLabels[i])));
    }
    roundingLabels_.push_back(makeLabel(QStringLiteral("Label10"), QStringLiteral("5/4")));
    roundingLabels_.push_back(makeLabel(QStringLiteral("Label11"), QStringLiteral("↓")));
}

void VIZadivu::buildToolButtons() {
    const auto makeTool = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, centralWidget());
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("keyStyle", QStringLiteral("tool"));
        buttons_[name] = button;
        return button;
    };
    connect(makeTool("Command28", QStringLiteral("?")), &QPushButton::clicked, this, [this] {
        openManual(context_, this);
        focusKeyBox();
    });
    connect(makeTool("Command29", QStringLiteral("日数計算")), &QPushButton::clicked, this,
            [this] { openTool("HIZUKE"); });
    connect(makeTool("Command30", QStringLiteral("数式/関数")), &QPushButton::clicked, this,
            [this] { openTool("SUUSIKI"); });
    connect(makeTool("Command33", QStringLiteral("加算機")), &QPushButton::clicked, this,
            [this] { openTool("KASAN"); });
    connect(makeTool("Command31", QStringLiteral("▲")), &QPushButton::clicked, this,
            &VIZadivu::switchLayoutAndSave);

    const auto makePicture = [this](const char* name) {
        auto* picture = new QLabel(centralWidget());
        picture->setObjectName(QLatin1String(name));
        picture->setToolTip(QStringLiteral("VOタイマー"));
        picture->setCursor(Qt::PointingHandCursor);
        picture->setAlignment(Qt::AlignCenter);
        picture->installEventFilter(this);
        return picture;
    };
    image1_ = makePicture("Image1");
    image2_ = makePicture("Image2");
}

void VIZadivu::buildMenus() {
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
    addAction(m1, "M15", QStringLiteral("QVﾀｲﾏｰ(&T)"), [this] { openTool("MENU"); });
    addSeparator(m1, "M16");
    addAction(m1, "M11", QStringLiteral("終了(&E)"), [this] { exitWithSaving(); });

    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m3->setObjectName(QStringLiteral("M3"));
    addAction(m3, "M31", QStringLiteral("ﾍﾙﾌﾟ(&H)"), [this] { openManual(context_, this); });
    addSeparator(m3, "M33");
    addAction(m3, "M32", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), [this] { showVersion(); });

    m4_ = menuBar()->addMenu(QStringLiteral("ｺﾋﾟｰ(&C)"));
    m4_->setObjectName(QStringLiteral("M4"));
    addAction(m4_, "M41", QStringLiteral("ｺﾋﾟｰ(&C)"), [this] { copyDisplay(); });
    addAction(m4_, "M42", QStringLiteral("貼り付け(&P)"), [this] { paste(); });
    buildTaxMenu();

    // Tools that this program does not have are left disabled.
    const std::pair<const char*, const char*> toolEntries[] = {
        {"M12", "HIZUKE"}, {"M13", "KASAN"}, {"M14", "SUUSIKI"}, {"M15", "MENU"}};
    for (const auto& [action, tool] : toolEntries) {
        findChild<QAction*>(QLatin1String(action))->setEnabled(context_.navigator.hasWindow(tool));
    }
    const std::pair<const char*, const char*> toolButtons[] = {
        {"Command29", "HIZUKE"}, {"Command30", "SUUSIKI"}, {"Command33", "KASAN"}};
    for (const auto& [name, tool] : toolButtons) {
        button(name)->setEnabled(context_.navigator.hasWindow(tool));
    }
    const bool hasTimer = context_.navigator.hasWindow("MENU");
    image1_->setEnabled(hasTimer);
    image2_->setEnabled(hasTimer);
}

// Beside the classic menus: the tax keys, their rate and the roll. The display's pop-up
// menu offers the copy command and the two tax keys.
void VIZadivu::buildTaxMenu() {
    QMenu* m5 = menuBar()->addMenu(QStringLiteral("税計算(&X)"));
    m5->setObjectName(QStringLiteral("M5"));
    const auto addTaxKey = [this, m5](const char* name, const QString& caption,
                                      const QKeySequence& shortcut, DeskKey key) {
        QAction* action = m5->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, key] { press(key); });
        return action;
    };
    QAction* included = addTaxKey("M51", QStringLiteral("税込(&I)"),
                                  QKeySequence(Qt::CTRL | Qt::Key_I), DeskKey::TaxIncluded);
    QAction* excluded = addTaxKey("M52", QStringLiteral("税抜(&O)"),
                                  QKeySequence(Qt::CTRL | Qt::Key_O), DeskKey::TaxExcluded);
    m5->addSeparator()->setObjectName(QStringLiteral("M56"));
    taxRates_ = new QActionGroup(this);
    const auto addRate = [this, m5](const char* name, const QString& caption) {
        QAction* action = m5->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        taxRates_->addAction(action);
        return action;
    };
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

    displayMenu_ = new QMenu(this);
    displayMenu_->setObjectName(QStringLiteral("DisplayMenu"));
    displayMenu_->addAction(findChild<QAction*>(QStringLiteral("M41")));
    displayMenu_->addSeparator();
    displayMenu_->addAction(included);
    displayMenu_->addAction(excluded);
}

void VIZadivu::startUp() {
    engine_.startUp();
    loadTaxRate();
    const SettingsStart loaded =
        startSettings(context_.dataFile("DIZOD.DAT"), context_.ports.clock);
    if (!loaded.notice.empty()) {
        context_.ports.messages.show("VO電卓DX", loaded.notice, MessageIcon::Warning);
    }
    if (!loaded.settings) {
        return;
    }
    settings_ = *loaded.settings;
    move(twips(settings_.left), twips(settings_.top));
    if (settings_.layout == 0 || settings_.layout == 1) {
        applyLayout(settings_.layout == 1);
    }
    sld1_->setValue(0);
    sld2_->setValue(0);
    engine_.setDecimalPlacesPosition(sld1_->value());
    engine_.setRoundingPosition(sld2_->value());
}

void VIZadivu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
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
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->matches(QKeySequence::Paste)) {
            paste();
        } else if (keyEvent->matches(QKeySequence::Copy)) {
            copyDisplay();
        } else if (const std::optional<DeskKey> key =
                       deskKeyForVirtualKey(windowsKeyCode(*keyEvent))) {
            press(*key);
        }
        // Nothing typed ever reaches the box: its only use is to hold the focus.
        return true;
    }
    if ((watched == image1_ || watched == image2_) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QLabel*>(watched)->isEnabled()) {
        openTool("MENU");
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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

// The rate of the last run; the standard rate when its file is missing or unreadable.
void VIZadivu::loadTaxRate() {
    const TaxRateFile file =
        vizadivu::loadTaxRate(context_.dataFile(kTaxRateFileName), context_.ports.clock);
    if (!file.notice.empty()) {
        context_.ports.messages.show("VO電卓DX", file.notice, MessageIcon::Warning);
    }
    desk_.taxRate = file.rate;
    showTaxRateChoice();
}

void VIZadivu::chooseTaxRate(double rate) {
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
    if (dialog.exec() == QDialog::Accepted && dialog.rate()) {
        chooseTaxRate(*dialog.rate());
    } else {
        showTaxRateChoice();
    }
    focusKeyBox();
}

void VIZadivu::showTaxRateChoice() {
    const char* checked = desk_.taxRate == kStandardTaxRate  ? "M53"
                          : desk_.taxRate == kReducedTaxRate ? "M54"
                                                             : "M55";
    findChild<QAction*>(QLatin1String(checked))->setChecked(true);
}

void VIZadivu::showEngineState() {
    const DeskDisplay shown = engine_.display();
    label1_->setText(QString::fromStdString(shown.display));
    fitDisplayFont();
    label12_->setText(QString::fromStdString(shown.operatorIndicator));
    label13_->setText(QString::fromStdString(shown.grandTotalIndicator));
    label2_->setText(QString::fromStdString(shown.memoryIndicator));
}

void VIZadivu::fitDisplayFont() {
    // The layout's size for ordinary numbers; the longest results shrink to fit.
    QFont font = sized(QApplication::font(), displayPointSize_, true);
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(label1_->text()) > label1_->width() - 4) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label1_->setFont(font);
}

void VIZadivu::focusKeyBox() {
    text1_->setFocus(Qt::OtherFocusReason);
}

QPushButton* VIZadivu::button(const char* name) const {
    return buttons_.at(name);
}

void VIZadivu::applyLayout(bool big) {
    big_ = big;
    setOuterSizeInTwips(this, big ? kBigWidth : kSmallWidth, big ? kBigHeight : kSmallHeight);
    image1_->setVisible(big);
    image2_->setVisible(!big);
    button("Command31")->setText(big ? QStringLiteral("▼") : QStringLiteral("▲"));
    button("Command31")
        ->setToolTip(big ? QStringLiteral("小さい電卓へ") : QStringLiteral("大きい電卓へ"));
    button("Command36")->setText(big ? QStringLiteral("+/-") : QStringLiteral("+-"));
    layOutControls(big);
    // The roll keeps standing beside the calculator, not over it.
    if (rollWindow_) {
        rollWindow_->placeBeside(this);
    }
}

void VIZadivu::layOutControls(bool big) {
    // The small layout's menu bar holds its four menus in a slightly smaller type.
    menuBar()->setFont(big ? QApplication::font() : sized(QApplication::font(), 8));
    const QSize area = size() - QSize(0, menuBar()->sizeHint().height());
    const int width = area.width();
    const int height = area.height();
    // The layout's sizes are pixels at 96 dpi, grown with the screen like the window itself.
    const auto scaled = [](int pixels) { return twips(pixels * 15.0); };
    const int margin = scaled(big ? 10 : 4);
    const int gap = scaled(big ? 6 : 3);
    const QFont base = QApplication::font();

    // Display: indicators along the top, the digits below them.
    const int displayHeight = scaled(big ? 92 : 46);
    display_->setGeometry(margin, margin, width - 2 * margin, displayHeight);
    const int indicatorHeight = scaled(big ? 22 : 13);
    const QFont indicatorFont = sized(base, big ? 11 : 7, true);
    for (QLabel* indicator : {label2_, label13_, label12_}) {
        indicator->setFont(indicatorFont);
    }
    const int inner = display_->width() - 2 * gap;
    const int top = scaled(2);
    label2_->setGeometry(gap, top, inner / 3, indicatorHeight);
    label13_->setGeometry(gap + inner / 3, top, inner / 6, indicatorHeight);
    label12_->setGeometry(gap + inner / 2, top, inner / 2, indicatorHeight);
    displayPointSize_ = big ? 28 : 15;
    label1_->setGeometry(gap, top + indicatorHeight, inner,
                         displayHeight - indicatorHeight - 2 * top);
    fitDisplayFont();

    // Selectors: the decimal places, the rounding, and beside them the timer picture and the
    // two small tool buttons, which keep a size a person can hit; the sliders share the rest.
    const int least = minimumControlPixels();
    int y = margin + displayHeight + gap;
    const int sliderHeight = std::max(least, scaled(big ? 26 : 18));
    const int labelHeight = scaled(big ? 18 : 12);
    const int selectorsHeight = sliderHeight + labelHeight;
    const int pictureSize = selectorsHeight;
    const int smallButtonWidth = std::max(least, width * 6 / 100);
    const int rightWidth = pictureSize + 2 * gap + 2 * smallButtonWidth;
    const int slidersWidth = width - 2 * margin - 4 * gap - rightWidth;
    const QFont labelFont = sized(base, big ? 10 : 7);
    const int sld1Width = slidersWidth * 47 / 64;
    const int sld2Width = slidersWidth - sld1Width;
    sld1_->setGeometry(margin, y, sld1Width, sliderHeight);
    const int sld2Left = margin + sld1Width + gap * 2;
    sld2_->setGeometry(sld2Left, y, sld2Width, sliderHeight);
    const auto placeUnder = [&](const std::vector<QLabel*>& labels, const QSlider* slider) {
        // Each label centred under its tick; the handle's half width is the track's inset.
        const int inset = scaled(big ? 8 : 6);
        const int span = slider->width() - 2 * inset;
        const int steps = static_cast<int>(labels.size()) - 1;
        const int labelWidth = std::min(scaled(big ? 28 : 20), span / steps);
        for (int i = 0; i <= steps; ++i) {
            const int centre = slider->x() + inset + span * i / steps;
            labels[i]->setFont(labelFont);
            labels[i]->setGeometry(centre - labelWidth / 2, y + sliderHeight, labelWidth,
                                   labelHeight);
        }
    };
    placeUnder(placeLabels_, sld1_);
    placeUnder(roundingLabels_, sld2_);

    const int rightLeft = width - margin - rightWidth;
    QLabel* picture = big ? image1_ : image2_;
    picture->setGeometry(rightLeft, y, pictureSize, pictureSize);
    picture->setPixmap(timerPicture(pictureSize - 2));
    const QFont toolFont = sized(base, big ? 10 : 7);
    button("Command31")->setFont(sized(base, big ? 22 : 9));
    button("Command31")
        ->setGeometry(rightLeft + pictureSize + gap, y, smallButtonWidth, selectorsHeight);
    button("Command28")->setFont(sized(base, big ? 14 : 9, true));
    button("Command28")
        ->setGeometry(rightLeft + pictureSize + 2 * gap + smallButtonWidth, y, smallButtonWidth,
                      selectorsHeight);

    // The tools row.
    y += selectorsHeight + gap;
    const int toolHeight = std::max(least, scaled(big ? 30 : 18));
    const int toolWidth = (width - 2 * margin - 2 * gap) / 3;
    int x = margin;
    for (const char* name : {"Command29", "Command30", "Command33"}) {
        button(name)->setFont(toolFont);
        button(name)->setGeometry(x, y, toolWidth, toolHeight);
        x += toolWidth + gap;
    }

    // The keypad fills the rest.
    y += toolHeight + gap * 2;
    const int keyWidth = (width - 2 * margin - (kKeypadColumns - 1) * gap) / kKeypadColumns;
    const int keyHeight = (height - y - margin - (kKeypadRows - 1) * gap) / kKeypadRows;
    const QFont keyFont = sized(base, big ? 15 : 9, true);
    for (const KeypadButton& key : kKeypad) {
        QPushButton* keyButton = button(key.name);
        keyButton->setFont(keyFont);
        keyButton->setGeometry(margin + key.column * (keyWidth + gap),
                               y + key.row * (keyHeight + gap),
                               keyWidth * key.columnSpan + gap * (key.columnSpan - 1), keyHeight);
    }
    button("Command25")->setFont(keyFont);
    button("Command25")
        ->setGeometry(margin + kOffColumn * (keyWidth + gap), y + kOffRow * (keyHeight + gap),
                      keyWidth, keyHeight);
}

void VIZadivu::storeWindowPosition() {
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
    const QRect frame = frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    settings_ = clampedToScreen(settings_,
                                {pixelsToTwips(frame.x()), pixelsToTwips(frame.y()),
                                 pixelsToTwips(frame.width()), pixelsToTwips(frame.height())},
                                pixelsToTwips(screen.width()), pixelsToTwips(screen.height()));
    saveSettingsOrSay();
    context_.navigator.endProgram();
}

void VIZadivu::switchLayoutAndSave() {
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
    if (!number.value) {
        context_.ports.sound.beep();
        focusKeyBox();
        return;
    }
    engine_.enterAsTyped(*number.value);
    afterEngineStep();
}

void VIZadivu::openTool(const std::string& name) {
    if (!context_.navigator.hasWindow(name)) {
        return;
    }
    press(DeskKey::ClearAll);
    context_.navigator.navigate(this, name);
}

} // namespace vizadivu
