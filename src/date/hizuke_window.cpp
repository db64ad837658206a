/*
 * Builds the date calculator window and drives a DateCalculator from it. Keys pressed in the three
 * boxes and clicks on the buttons become calculator calls; a box's text is cleared as it is handed
 * over. Each call returns a DateOutcome, which apply turns into an optional beep and "Check"
 * message, a full redraw from the calculator's screen, and a focus move. The window keeps no date
 * values of its own, only widgets, and it opens the business-day window from its Tools menu.
 */
#include "date/hizuke_window.h"

#include "date/box_keys.h"
#include "date/eigyobi_window.h"
#include "date/zodiac_pictures.h"
#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/program_pictures.h"
#include "shell/window_setup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace vizadivu {
namespace {

// Side length in pixels of each square zodiac picture and of the spot that holds them.
constexpr int kPictureSize = 28;
// Index of the blank picture. It gets no pixmap, and showSide only toggles indexes 0–11, so it
// stays hidden.
constexpr int kBlankPicture = 12;

// Grid columns: caption, entry box, date, era, weekday, zodiac sign, picture.
enum Column { kCaption, kBox, kDate, kEra, kWeekday, kZodiac, kPicture, kColumns };
// The holiday names share the last two hint rows, right-aligned in the free space after the
// hints; they take only the space the hints leave, so no control moves for them.
constexpr double kHolidayFontScale = 0.9;

// Object names in the order buildSide reads them: date, era, weekday, zodiac, holiday.
const char* const kStartLabels[5] = {"Label3", "Label5", "Label10", "Label13", "Holiday1"};
const char* const kCalcLabels[5] = {"Label4", "Label6", "Label11", "Label14", "Holiday2"};

// Labels given the property value=true are drawn like read-only boxes, so calculated values stand
// out from captions.
const QString kStyleSheet = QStringLiteral(R"(
QLabel[value="true"] { background: palette(base); border: 1px solid palette(mid);
                       border-radius: 3px; padding: 1px 4px; color: palette(text); }
QPushButton { min-height: 24px; padding: 2px 10px; }
)");

} // namespace

// The calculator reads time through the context's clock port.
HIZUKE::HIZUKE(AppContext& context) : context_(context), calculator_(context.ports.clock) {
    setObjectName(QStringLiteral("HIZUKE"));
    setWindowTitle(QStringLiteral("日数計算"));
    setWindowIcon(programIcon());
    setStyleSheet(kStyleSheet);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    // buildDateRows must run before buildHints, because buildHints places start_.holiday and
    // calc_.holiday, which buildSide creates. In the other order it would add null pointers to the
    // layout.
    buildMenu(grid);
    buildDateRows(grid);
    buildDayCountRow(grid);
    buildButtons(grid);
    buildHints(grid);
    // Tab order runs from the start box to the calc box to the day-count box.
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, text3_);
    finishWindow(this);
    placeAtMainWindowPosition(this, context_.dataFile("DIZOD.DAT"));
    moveFocusVisibly(text1_);
}

QLabel* HIZUKE::makeLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* HIZUKE::makeValueLabel(const char* name) {
    QLabel* label = makeLabel(name, QString());
    label->setProperty("value", true);
    return label;
}

QLineEdit* HIZUKE::makeBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(twips(1650));
    // Routes the box's key and focus events through eventFilter.
    box->installEventFilter(this);
    return box;
}

QPushButton* HIZUKE::makeButton(const char* name, const QString& caption,
                                void (HIZUKE::*action)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void HIZUKE::buildMenu(QGridLayout* grid) {
    auto* bar = new QMenuBar(this);
    QMenu* tools = bar->addMenu(QStringLiteral("ﾂｰﾙ(&T)"));
    QAction* businessDays = tools->addAction(QStringLiteral("営業日計算(&E)"));
    businessDays->setObjectName(QStringLiteral("MenuBusinessDays"));
    connect(businessDays, &QAction::triggered, this, &HIZUKE::openBusinessDays);
    grid->setMenuBar(bar);
}

void HIZUKE::openBusinessDays() {
    // The QPointer becomes null if the window is destroyed, so a new one is made then; otherwise
    // the same window is shown and raised again.
    if (!eigyobi_) {
        eigyobi_ = new EIGYOBI(context_, this);
    }
    eigyobi_->show();
    eigyobi_->raise();
    eigyobi_->activateWindow();
}

void HIZUKE::buildDateRows(QGridLayout* grid) {
    QLabel* weekdayCaption = makeLabel("Label20", QStringLiteral("曜日"));
    QLabel* zodiacCaption = makeLabel("Label15", QStringLiteral("十二支"));
    grid->addWidget(weekdayCaption, 1, kWeekday, Qt::AlignCenter);
    // The zodiac caption spans both the zodiac-sign column and the picture column.
    grid->addWidget(zodiacCaption, 1, kZodiac, 1, 2, Qt::AlignCenter);

    grid->addWidget(makeLabel("Label1", QStringLiteral("起算年月日：")), 2, kCaption);
    text1_ = makeBox("Text1");
    grid->addWidget(text1_, 2, kBox);
    start_ = buildSide(grid, 2, kStartLabels, "Image1", QStringLiteral("起算："));

    grid->addWidget(makeLabel("Label2", QStringLiteral("計算年月日：")), 3, kCaption);
    text2_ = makeBox("Text2");
    grid->addWidget(text2_, 3, kBox);
    calc_ = buildSide(grid, 3, kCalcLabels, "Image2", QStringLiteral("計算："));

    // Clicking a side's date puts the focus into its box.
    start_.date->installEventFilter(this);
    // Watched only for mouse presses, which move focus into the matching box.
    calc_.date->installEventFilter(this);
}

HIZUKE::SideWidgets HIZUKE::buildSide(QGridLayout* grid, int row, const char* const names[5],
                                      const char* pictureArray, const QString& caption) {
    SideWidgets side;
    side.date = makeValueLabel(names[0]);
    side.era = makeValueLabel(names[1]);
    side.weekday = makeValueLabel(names[2]);
    side.zodiac = makeValueLabel(names[3]);
    side.date->setMinimumWidth(twips(1440));
    side.era->setMinimumWidth(twips(2250));
    side.weekday->setMinimumWidth(twips(840));
    side.zodiac->setMinimumWidth(twips(450));
    side.zodiac->setAlignment(Qt::AlignCenter);
    grid->addWidget(side.date, row, kDate);
    grid->addWidget(side.era, row, kEra);
    grid->addWidget(side.weekday, row, kWeekday);
    grid->addWidget(side.zodiac, row, kZodiac);
    side.holiday = makeLabel(names[4], QString());
    // With an Ignored horizontal policy, a long holiday name is clipped instead of widening the
    // window. This label is not placed in the side's row; buildHints puts it beside a hint.
    side.holiday->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    side.holiday->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A little smaller than the hints, so that the longest names fit beside them.
    QFont font = side.holiday->font();
    font.setPointSizeF(font.pointSizeF() * kHolidayFontScale);
    side.holiday->setFont(font);
    side.holidayCaption = caption;

    // All pictures of a side share one spot; at most one of them is visible.
    auto* spot = new QWidget(this);
    spot->setFixedSize(kPictureSize, kPictureSize);
    for (int index = 0; index < static_cast<int>(side.pictures.size()); ++index) {
        auto* picture = new QLabel(spot);
        // Names take the form "Image1(0)" … "Image1(12)".
        picture->setObjectName(
            QStringLiteral("%1(%2)").arg(QLatin1String(pictureArray)).arg(index));
        picture->setGeometry(0, 0, kPictureSize, kPictureSize);
        if (index != kBlankPicture) {
            picture->setPixmap(zodiacPicture(index, kPictureSize));
        }
        picture->hide();
        side.pictures[static_cast<std::size_t>(index)] = picture;
    }
    grid->addWidget(spot, row, kPicture);
    return side;
}

void HIZUKE::buildDayCountRow(QGridLayout* grid) {
    grid->addWidget(makeLabel("Label7", QStringLiteral("経過日数：")), 4, kCaption);
    text3_ = makeBox("Text3");
    grid->addWidget(text3_, 4, kBox);
    label8_ = makeValueLabel("Label8");
    label8_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A click on the elapsed-day value moves focus to the day-count box.
    label8_->installEventFilter(this);
    grid->addWidget(label8_, 4, kDate);
    grid->addWidget(makeLabel("Label9", QStringLiteral("日")), 4, kEra);
    grid->addWidget(makeLabel("Label17", QStringLiteral("満年齢")), 4, kWeekday, Qt::AlignRight);
    label16_ = makeValueLabel("Label16");
    label16_->setAlignment(Qt::AlignCenter);
    grid->addWidget(label16_, 4, kZodiac);
}

void HIZUKE::buildButtons(QGridLayout* grid) {
    auto* row = new QHBoxLayout;
    command1_ =
        makeButton("Command1", QStringLiteral("経過日数計算"), &HIZUKE::calculateElapsedDays);
    command5_ = makeButton("Command5", QStringLiteral("日数加算計算"), &HIZUKE::calculateAddedDays);
    command2_ = makeButton("Command2", QStringLiteral("ﾘｾｯﾄ"), &HIZUKE::reset);
    row->addWidget(command1_);
    row->addWidget(command5_);
    row->addWidget(command2_);
    row->addStretch();
    row->addWidget(makeButton("Command3", QStringLiteral("戻る"), &HIZUKE::goBack));
    row->addWidget(makeButton("Command4", QStringLiteral("終了"), &HIZUKE::endProgram));
    // The button row spans every grid column in row 5, with a stretch separating the calculation
    // buttons from 戻る and 終了.
    grid->addLayout(row, 5, 0, 1, kColumns);
}

void HIZUKE::buildHints(QGridLayout* grid) {
    // The hints fill rows 0 and 6–8. The last two share their row with a side's holiday label,
    // which gets stretch factor 1 and so takes whatever width the hint leaves.
    const struct {
        const char* name;
        QString text;
        int row;
        QLabel* beside;
    } hints[] = {
        {"Label12",
         QStringLiteral("（年月日＝西暦の８ｹﾀ or 元号+６ｹﾀで入力ｴﾝﾀｰ　　例：20190520 or R010520）"),
         0, nullptr},
        {"Label21", QStringLiteral("● 計算日＝何も入れずにエンター＝（本日NOW）が自動入力計算。"),
         6, nullptr},
        {"Label18", QStringLiteral("● 起算日と計算日入力で経過日数計算ボタン＝経過日数表示"), 7,
         start_.holiday},
        {"Label19", QStringLiteral("● 起算日と経過日数入力で日数加算計算ボタン＝計算年月日表示"), 8,
         calc_.holiday},
    };
    for (const auto& hint : hints) {
        QLabel* label = makeLabel(hint.name, hint.text);
        label->setProperty("hint", true);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        if (hint.beside) {
            row->addWidget(hint.beside, 1);
        } else {
            row->addStretch();
        }
        grid->addLayout(row, hint.row, 0, 1, kColumns);
    }
}

void HIZUKE::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show made by the program, not one from the window system such as restoring from
    // minimized, hides the pictures and redraws.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void HIZUKE::becomeActive() {
    calculator_.hidePictures();
    showScreen();
}

// Closing this window brings back the VIZadivu window through the navigator.
void HIZUKE::closeEvent(QCloseEvent* event) {
    context_.navigator.show("VIZadivu");
    event->accept();
}

bool HIZUKE::eventFilter(QObject* watched, QEvent* event) {
    // qobject_cast gives null for labels, so only the three boxes reach the key and focus
    // branches.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        // A key is consumed only when handleBoxKey returns true; any other key reaches the box as
        // usual.
        return handleBoxKey(box, windowsKeyCode(*static_cast<QKeyEvent*>(event)));
    }
    // Leaving a box empties it; switching to another application does not.
    if (box && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        box->clear();
    }
    // The mouse press is not consumed; it still passes to the base filter after focus moves.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == start_.date) {
            text1_->setFocus(Qt::MouseFocusReason);
        } else if (watched == calc_.date) {
            text2_->setFocus(Qt::MouseFocusReason);
        } else if (watched == label8_) {
            text3_->setFocus(Qt::MouseFocusReason);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool HIZUKE::handleBoxKey(QLineEdit* box, int windowsKeyCode) {
    // Keys that are not box keys are left to the line edit.
    const std::optional<BoxKey> key = boxKeyForCode(windowsKeyCode);
    if (!key) {
        return false;
    }
    // In the day-count box, Up passes through, and every other box key submits the count.
    if (box == text3_) {
        if (*key == BoxKey::UpArrow) {
            return false;
        }
        enterDayCount();
        return true;
    }
    const DateSide side = box == text1_ ? DateSide::Start : DateSide::Calc;
    // Up clears a date box. From the calc box it also moves focus back to the start box; in the
    // start box, focus stays where it is.
    if (*key == BoxKey::UpArrow) {
        box->clear();
        if (side == DateSide::Calc) {
            moveFocusVisibly(text1_);
        }
        return true;
    }
    // Any box key other than Up and Enter confirms as DownArrow, which the calculator can treat
    // differently from Enter.
    confirm(side, *key == BoxKey::Enter ? ConfirmKey::Enter : ConfirmKey::DownArrow);
    return true;
}

void HIZUKE::confirm(DateSide side, ConfirmKey key) {
    QLineEdit* box = side == DateSide::Start ? text1_ : text2_;
    // The box is cleared before the calculator runs, so it ends up empty whether the entry is
    // accepted or refused.
    const std::string text = box->text().toStdString();
    box->clear();
    apply(calculator_.confirm(side, key, text));
}

void HIZUKE::enterDayCount() {
    const std::string text = text3_->text().toStdString();
    text3_->clear();
    apply(calculator_.enterDayCount(text));
}

void HIZUKE::calculateElapsedDays() {
    apply(calculator_.calculateElapsedDays());
}

void HIZUKE::calculateAddedDays() {
    // The calc box is cleared only on success. After a warning, whatever was typed there stays.
    const DateOutcome outcome = calculator_.calculateAddedDays();
    if (!outcome.warning) {
        text2_->clear();
    }
    apply(outcome);
}

void HIZUKE::reset() {
    apply(calculator_.reset());
}

void HIZUKE::goBack() {
    context_.navigator.navigate(this, "VIZadivu");
}

void HIZUKE::endProgram() {
    context_.navigator.endProgram();
}

void HIZUKE::apply(const DateOutcome& outcome) {
    if (outcome.warning) {
        context_.ports.sound.beep();
        context_.ports.messages.show("Check", *outcome.warning, MessageIcon::Warning);
    }
    // The redraw happens even after a warning, so the labels always match the calculator's screen.
    showScreen();
    moveFocus(outcome.focus);
}

void HIZUKE::showScreen() {
    const DateScreen& screen = calculator_.screen();
    showSide(screen.start, start_);
    showSide(screen.calc, calc_);
    label8_->setText(QString::fromStdString(screen.dayCount));
    label16_->setText(QString::fromStdString(screen.age));
}

void HIZUKE::showSide(const SideDisplay& shown, const SideWidgets& widgets) {
    widgets.date->setText(QString::fromStdString(shown.date));
    widgets.era->setText(QString::fromStdString(shown.era));
    widgets.weekday->setText(QString::fromStdString(shown.weekday));
    widgets.zodiac->setText(QString::fromStdString(shown.zodiac));
    // A holiday shows the side caption, the weekday, a full-width space and the name; on other
    // days the label is blank.
    widgets.holiday->setText(
        shown.holiday.empty() ? QString()
                              : widgets.holidayCaption +
                                    QString::fromStdString(shown.weekday + "　" + shown.holiday));
    // Exactly the picture whose index equals shown.picture is visible. A value outside 0–11 hides
    // them all.
    for (int index = 0; index < kBlankPicture; ++index) {
        widgets.pictures[static_cast<std::size_t>(index)]->setVisible(shown.picture == index);
    }
}

void HIZUKE::moveFocus(DateFocus focus) {
    QWidget* target = nullptr;
    switch (focus) {
    // Stay leaves focus wherever it already is; each other value names the widget to focus.
    case DateFocus::Stay:
        return;
    case DateFocus::Text1:
        target = text1_;
        break;
    case DateFocus::Text2:
        target = text2_;
        break;
    case DateFocus::Command1:
        target = command1_;
        break;
    case DateFocus::Command2:
        target = command2_;
        break;
    case DateFocus::Command5:
        target = command5_;
        break;
    }
    moveFocusVisibly(target);
}

} // namespace vizadivu
