// The notice-alarm window's controls: its menus, the ten alarm rows, the large clock panel
// and the window's width.
#include "shell/app_context.h"
#include "shell/manual.h"
#include "shell/window_setup.h"
#include "timer/duration_choices.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"
#include "timer/tm1_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace vizadivu {
namespace {

// Designed outer widths in twips for the normal layout and the large-clock layout. applyWidth goes
// beyond them only when the controls need more.
constexpr double kNormalWidth = 6630;
constexpr double kLargeWidth = 13635;
// Each armed alarm's due check runs ten times a second.
constexpr int kCheckTickMs = 100;
// Full-width characters of a memo that show at once.
constexpr int kMemoCharacters = 14;
// The tool tip of the number and sound-name labels; clicking either one plays the row's sample
// sound.
constexpr const char* kSampleToolTip = "ｻﾝﾌﾟﾙ音が鳴ります";

// Room between a sound name and the indicator beside it.
int soundNameGap() {
    // Used both when fixing the sound-name label's width and when computing its room in
    // showSoundNames, so the two always leave the same gap.
    return twips(60);
}

// The object names of each alarm's controls, alarm 1 first.
struct RowNames {
    // Every field is an object name except numberCaption, which is the row number's visible text.
    const char* time;
    const char* memo;
    const char* stop;
    const char* clear;
    const char* target;
    const char* number;
    const char* numberCaption;
    const char* soundName;
    const char* shape;
    const char* check;
    const char* ring;
};

// Alarm k uses kRowNames[k - 1]. The names do not follow row order (alarm 6's time box is Text16),
// so a row's names must come from this table and cannot be computed.
constexpr RowNames kRowNames[NoticeAlarmBank::kAlarmCount] = {
    {"Text1", "Text6", "Command1", "Command6", "Label2", "Label10", "１", "Label34", "Shape1",
     "Timer1", "Timer2"},
    {"Text2", "Text7", "Command2", "Command7", "Label3", "Label11", "２", "Label35", "Shape2",
     "Timer3", "Timer4"},
    {"Text3", "Text8", "Command3", "Command8", "Label4", "Label12", "３", "Label20", "Shape3",
     "Timer5", "Timer6"},
    {"Text4", "Text9", "Command4", "Command9", "Label5", "Label13", "４", "Label26", "Shape4",
     "Timer7", "Timer8"},
    {"Text5", "Text10", "Command5", "Command10", "Label6", "Label14", "５", "Label27", "Shape5",
     "Timer9", "Timer10"},
    {"Text16", "Text11", "Command20", "Command15", "Label21", "Label19", "６", "Label28", "Shape6",
     "Timer11", "Timer12"},
    {"Text17", "Text12", "Command21", "Command16", "Label22", "Label18", "７", "Label29", "Shape7",
     "Timer13", "Timer14"},
    {"Text18", "Text13", "Command22", "Command17", "Label23", "Label17", "８", "Label36", "Shape8",
     "Timer15", "Timer16"},
    {"Text19", "Text14", "Command23", "Command18", "Label24", "Label16", "９", "Label37", "Shape9",
     "Timer17", "Timer18"},
    {"Text20", "Text15", "Command24", "Command19", "Label25", "Label15", "10", "Label38", "Shape10",
     "Timer19", "Timer20"},
};

} // namespace

// Builds four menus: ﾌｧｲﾙ (large clock, end), 設定 (duration submenu, sound sources), ﾂｰﾙ
// (calculator) and ﾍﾙﾌﾟ.
void TM1::buildMenus() {
    QMenu* m1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m1->setObjectName(QStringLiteral("M1"));
    connect(addNamedAction(m1, "M12", QStringLiteral("時刻の大きい表示(&Z)")), &QAction::triggered,
            this, [this] { showLargeClock(true); });
    connect(addNamedAction(m1, "M11", QStringLiteral("終了(&E)")), &QAction::triggered, this,
            &TM1::endProgram);

    QMenu* m2 = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    m2->setObjectName(QStringLiteral("M2"));
    QMenu* m21 = m2->addMenu(QStringLiteral("ｱﾗｰﾑ音の鳴り続ける時間を設定"));
    m21->setObjectName(QStringLiteral("M21"));
    // Adds one checkable item per duration choice and stores it at the same index, so
    // showDurationChecks can tick the item matching the saved duration. The captured index is also
    // what setNoticeDuration looks up in kNoticeDurationChoices.
    for (std::size_t i = 0; i < kNoticeDurationChoices.size(); ++i) {
        const NoticeDurationChoice& choice = kNoticeDurationChoices[i];
        durationItems_[i] = addNamedAction(m21, choice.menuName, QString::fromUtf8(choice.caption));
        durationItems_[i]->setCheckable(true);
        connect(durationItems_[i], &QAction::triggered, this, [this, i] { setNoticeDuration(i); });
    }
    connect(addNamedAction(m2, "M22", QStringLiteral("音源設定(&G)")), &QAction::triggered, this,
            [this] {
                // Going to the sound-source window leaves this window, so it asks the same discard
                // question as the other exits.
                if (confirmLeaving()) {
                    context_.navigator.navigate(this, "ONGEN");
                }
            });

    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾂｰﾙ(&T)"));
    m3->setObjectName(QStringLiteral("M3"));
    connect(addNamedAction(m3, "M31", QStringLiteral("VO電卓")), &QAction::triggered, this,
            &TM1::startCalculator);

    QMenu* m4 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m4->setObjectName(QStringLiteral("M4"));
    connect(addNamedAction(m4, "M41", QStringLiteral("ﾍﾙﾌﾟ(&H)")), &QAction::triggered, this,
            [this] { openManual(context_, this); });
}

void TM1::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(central, "Label8", QStringLiteral("現在時間：")));
    label1_ = makeLabel(central, "Label1");
    top->addWidget(label1_);
    top->addStretch();
    top->addWidget(makeLabel(central, "Label32", QStringLiteral("ｱﾗｰﾑ音時間：")));
    label31_ = makeLabel(central, "Label31");
    top->addWidget(label31_);

    // Command25, Command26 and Command14 are kept as members: showLargeClock shows only one of the
    // first two, and Command14 is the focus target after the last memo.
    auto* command11 = makeButton(central, "Command11", QStringLiteral("全クリア"));
    command25_ = makeButton(central, "Command25", QStringLiteral("大きい表示"));
    command26_ = makeButton(central, "Command26", QStringLiteral("小さい表示"));
    command14_ = makeButton(central, "Command14", QStringLiteral("最小化"));
    auto* command13 = makeButton(central, "Command13", QStringLiteral("ﾒﾆｭｰへ"));
    auto* command12 = makeButton(central, "Command12", QStringLiteral("終了"));
    connect(command11, &QPushButton::clicked, this, &TM1::clearAll);
    connect(command25_, &QPushButton::clicked, this, [this] { showLargeClock(true); });
    connect(command26_, &QPushButton::clicked, this, [this] { showLargeClock(false); });
    connect(command14_, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(command13, &QPushButton::clicked, this, &TM1::backToMenu);
    connect(command12, &QPushButton::clicked, this, &TM1::endProgram);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {command11, command25_, command26_, command14_, command13, command12}) {
        buttons->addWidget(button);
    }

    // The left column holds the clock header, the alarm rows, the input example and the button
    // row; the large clock sits to its right.
    auto* controls = new QVBoxLayout;
    controls->addLayout(top);
    controls->addWidget(buildAlarmRows(central));
    controls->addWidget(
        makeLabel(central, "Label30", QStringLiteral("● 指定時間入力例：13時8分20秒→ 13．08．20")));
    controls->addLayout(buttons);

    auto* layout = new QHBoxLayout(central);
    layout->addLayout(controls);
    // Stretch factor 1 gives any extra width to the large clock panel rather than to the rows.
    layout->addWidget(buildLargeClock(central), 1);
}

// Grid row 0 holds the headings and alarm k goes in grid row k. The time heading spans columns 1
// to 3, over the time box, target and sound name.
QWidget* TM1::buildAlarmRows(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(makeLabel(panel, "Label39", QStringLiteral("ＮＯ")), 0, 0);
    grid->addWidget(makeLabel(panel, "Label9", QStringLiteral("指定時間：(例 13：08：20)")), 0, 1,
                    1, 3);
    grid->addWidget(makeLabel(panel, "Label7", QStringLiteral("メモ")), 0, 5);
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        buildRow(panel, k);
        const Row& r = row(k);
        int column = 0;
        // Column order is number, time, target, sound name, lamp, memo, stop, clear. This puts the
        // memo at column 5, the column with the memo heading and the stretch below.
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 r.number, r.time, r.target, r.soundName, r.shape, r.memo, r.stop, r.clear}) {
            grid->addWidget(widget, k, column++);
        }
    }
    // Only the memo column takes extra width, so wider windows lengthen the memo boxes.
    grid->setColumnStretch(5, 1);
    return panel;
}

void TM1::buildRow(QWidget* parent, int k) {
    // k counts from 1, so it is shifted by one to index the name table.
    const RowNames& names = kRowNames[k - 1];
    Row& r = row(k);
    r.number = makeLabel(parent, names.number, QString::fromUtf8(names.numberCaption));
    r.time = makeBox(parent, names.time);
    // The time box has a fixed 960-twip width; the target label is only kept from shrinking below
    // 840 twips.
    r.time->setFixedWidth(twips(960));
    r.target = makeLabel(parent, names.target);
    r.target->setMinimumWidth(twips(840));
    r.soundName = makeLabel(parent, names.soundName);
    // Names up to the longest default length show whole and keep clear of the indicator
    // beside them; a longer one is cut short (showSoundNames) rather than squeezing the row.
    r.soundName->setFixedWidth(fullWidthTextWidth(r.soundName, kLongestSoundName) + soundNameGap());
    r.shape = makeShape(parent, names.shape);
    r.memo = makeBox(parent, names.memo);
    // A memo such as "会議室Bで定例ミーティング" stays readable, also while it blinks.
    r.memo->setMinimumWidth(fullWidthTextWidth(r.memo, kMemoCharacters) + twips(120));
    r.stop = makeButton(parent, names.stop, QStringLiteral("停止"));
    r.clear = makeButton(parent, names.clear, QStringLiteral("クリア"));
    for (QPushButton* button : {r.stop, r.clear}) {
        // Each button's width is its caption plus 180 twips of padding, but never less than
        // minimumControlPixels().
        button->setFixedWidth(
            std::max(button->fontMetrics().horizontalAdvance(button->text()) + twips(180),
                     minimumControlPixels()));
    }
    // Clicking these two labels plays the sample (eventFilter passes sample = true), so they show
    // a pointing cursor and the tool tip.
    for (QLabel* label : {r.number, r.soundName}) {
        label->setToolTip(QString::fromUtf8(kSampleToolTip));
        label->setCursor(Qt::PointingHandCursor);
    }
    // The window filters these widgets' events: key presses and focus on the two boxes, and mouse
    // presses on the three labels.
    for (QObject* watched :
         std::initializer_list<QObject*>{r.time, r.memo, r.number, r.soundName, r.target}) {
        watched->installEventFilter(this);
    }
    connect(r.stop, &QPushButton::clicked, this, [this, k] { stopAlarm(k); });
    connect(r.clear, &QPushButton::clicked, this, [this, k] { clearAlarm(k); });

    // Both timers are children of the window. The check timer polls every 100 ms, but only once
    // enterTime starts it. The ring timer gets no interval here because checkTick starts it with
    // the ring loop's tick length.
    r.check = new QTimer(this);
    r.check->setObjectName(QLatin1String(names.check));
    r.check->setInterval(kCheckTickMs);
    connect(r.check, &QTimer::timeout, this, [this, k] { checkTick(k); });
    r.ring = new QTimer(this);
    r.ring->setObjectName(QLatin1String(names.ring));
    connect(r.ring, &QTimer::timeout, this, [this, k] { ringTick(k); });
}

QWidget* TM1::buildLargeClock(QWidget* parent) {
    // The clock time is drawn at 90 points in Label40. The panel is created hidden.
    picture1_ = makeLargeDisplay(parent, "Label40", 90, label40_);
    label41_ = makeLabel(picture1_, "Label41");
    label42_ = makeLabel(picture1_, "Label42");
    // The date and weekday are drawn at 36 points and stacked under the time in the panel's own
    // layout.
    for (QLabel* label : {label41_, label42_}) {
        label->setAlignment(Qt::AlignCenter);
        setPointSize(label, 36);
        picture1_->layout()->addWidget(label);
    }
    return picture1_;
}

void TM1::showLargeClock(bool large) {
    // Only showing the large clock sets the return flag; hiding it leaves the flag as it was.
    if (large) {
        timer_.returnFlag = true;
    }
    picture1_->setVisible(large);
    command25_->setVisible(!large);
    command26_->setVisible(large);
    // Runs after the visibility changes, because applyWidth picks the designed width from whether
    // the panel is visible.
    applyWidth();
}

// The designed widths, or what the rows need when the font is wider than the one the
// design was made for: no control is squeezed to fragments.
void TM1::applyWidth() {
    // isVisibleTo is used rather than isVisible so the choice holds even before the window is
    // shown; the constructor calls this through showLargeClock(false).
    const double designed = picture1_->isVisibleTo(this) ? kLargeWidth : kNormalWidth;
    const int frame = frameGeometry().width() - geometry().width();
    const double needed = pixelsToTwips(minimumSizeHint().width() + frame);
    // For example, if the minimum hint plus the frame comes to 7000 twips in the normal layout,
    // the window gets 7000 instead of 6630.
    setOuterWidthInTwips(this, std::max(designed, needed), picture1_);
}

void TM1::showSoundNames() {
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        QLabel* label = row(k).soundName;
        // The label's width was fixed in buildRow, so maximumWidth is that width. The room is that
        // width minus the same gap that was added there.
        showElided(label, QString::fromStdString(timer_.soundTable.entry(k).nameText()),
                   label->maximumWidth() - soundNameGap(), QString::fromUtf8(kSampleToolTip));
    }
}

} // namespace vizadivu
