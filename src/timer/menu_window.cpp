/*
 * Builds the timer menu window: a clock group refreshed by a once-a-second ticker, a timer picture
 * that opens the large clock, and buttons that hand navigation to the context's navigator by
 * window name. The ticker is created after buildControls, because its callback writes into the
 * clock labels. Each time the program (not the window system) shows the window, it reloads the
 * shared alarm durations. If loading reports a problem, a warning box is shown.
 */
#include "timer/menu_window.h"

#include "shell/app_context.h"
#include "shell/manual.h"
#include "shell/program_pictures.h"
#include "shell/window_setup.h"
#include "timer/clock_display.h"
#include "timer/second_ticker.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vizadivu {

MENU::MENU(AppContext& context, TimerSharedState& timer) : context_(context), timer_(timer) {
    setObjectName(QStringLiteral("MENU"));
    setWindowTitle(QStringLiteral("VOタイマー"));
    buildMenus();
    addHelpToolBar(this, context_);
    buildControls();
    // The callback writes into label1_ to label3_, so the ticker must be set up only after those
    // labels exist.
    timer1_ = new SecondTicker(
        context_.ports.clock, [this] { showClock(); }, this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->begin();
    finishWindow(this);
}

void MENU::buildMenus() {
    QMenu* m1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m1->setObjectName(QStringLiteral("M1"));
    // The 大きい表示 item goes through openLargeClock, the same path as a click on the picture, so the
    // return flag is cleared either way.
    connect(addNamedAction(m1, "M12", QStringLiteral("大きい表示(&Z)")), &QAction::triggered, this,
            &MENU::openLargeClock);
    connect(addNamedAction(m1, "M11", QStringLiteral("終了(&E)")), &QAction::triggered, this,
            [this] { context_.navigator.endProgram(); });
    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m3->setObjectName(QStringLiteral("M3"));
    connect(addNamedAction(m3, "M31", QStringLiteral("ﾍﾙﾌﾟ(&H)")), &QAction::triggered, this,
            [this] { openManual(context_, this); });
}

void MENU::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* frame2 = new QGroupBox(QStringLiteral("現在時間"), central);
    frame2->setObjectName(QStringLiteral("Frame2"));
    label1_ = makeLabel(frame2, "Label1");
    label2_ = makeLabel(frame2, "Label2");
    label3_ = makeLabel(frame2, "Label3");
    setPointSize(label1_, 18);
    auto* clock = new QVBoxLayout(frame2);
    // Only the time label gets the larger font; all three labels are centred and stacked in the
    // group.
    for (QLabel* label : {label1_, label2_, label3_}) {
        label->setAlignment(Qt::AlignCenter);
        clock->addWidget(label);
    }

    image2_ = makeLabel(central, "Image2");
    image2_->setPixmap(timerPicture(48));
    image2_->setToolTip(QStringLiteral("ｸﾘｯｸで大きい時間表示"));
    image2_->setCursor(Qt::PointingHandCursor);
    // The window's eventFilter turns a left-button release on this picture into openLargeClock.
    image2_->installEventFilter(this);

    auto* command1 = makeButton(central, "Command1", QStringLiteral("ストップウォッチ"));
    auto* command2 = makeButton(central, "Command2", QStringLiteral("お知らせアラーム"));
    auto* command3 = makeButton(central, "Command3", QStringLiteral("カウントダウン"));
    auto* command4 = makeButton(central, "Command4", QStringLiteral("戻る"));
    auto* command9 = makeButton(central, "Command9", QStringLiteral("終了"));
    connect(command1, &QPushButton::clicked, this, [this] { open("STOPW"); });
    connect(command2, &QPushButton::clicked, this, [this] { open("TM1"); });
    connect(command3, &QPushButton::clicked, this, [this] { open("TM2"); });
    // 戻る navigates to the window named VIZadivu.
    connect(command4, &QPushButton::clicked, this, [this] { open("VIZadivu"); });
    connect(command9, &QPushButton::clicked, this, [this] { context_.navigator.endProgram(); });

    auto* top = new QGridLayout;
    top->addWidget(frame2, 0, 0);
    top->addWidget(image2_, 0, 1, Qt::AlignCenter);
    auto* buttons = new QGridLayout;
    buttons->addWidget(command1, 0, 0);
    buttons->addWidget(command2, 0, 1);
    buttons->addWidget(command3, 0, 2);
    buttons->addWidget(command4, 1, 1);
    buttons->addWidget(command9, 1, 2);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void MENU::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show requested by the program reloads the durations, so a plain restore does not repeat a
    // warning.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void MENU::becomeActive() {
    // load returns a message text, which is empty when there is nothing to report; a non-empty
    // text is shown as a warning.
    const std::string notice = timer_.durations.load(context_.appFolder, context_.ports.clock);
    if (!notice.empty()) {
        context_.ports.messages.show("VOタイマー", notice, MessageIcon::Warning);
    }
}

bool MENU::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the picture is consumed. All other events, and all other
    // watched objects, go on to the base filter.
    if (watched == image2_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openLargeClock();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MENU::showClock() {
    const ClockDisplay clock = ClockDisplay::at(context_.ports.clock.now());
    label1_->setText(QString::fromStdString(clock.time));
    label2_->setText(QString::fromStdString(clock.date));
    label3_->setText(QString::fromStdString(clock.weekday));
}

void MENU::open(const char* window) {
    context_.navigator.navigate(this, window);
}

void MENU::openLargeClock() {
    // The shared return flag is cleared every time the large clock is opened, whether from the
    // menu item or from the picture.
    timer_.returnFlag = false;
    open("BIG");
}

} // namespace vizadivu
