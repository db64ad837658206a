/*
 * Builds the large clock window: three centred labels for time, date and weekday, and two buttons.
 * One button returns to the window that timer_ names and the other ends the program. A
 * SecondTicker on the clock port calls showClock, which fills the labels from ClockDisplay::at.
 */
#include "timer/big_window.h"

#include "shell/app_context.h"
#include "shell/window_setup.h"
#include "timer/clock_display.h"
#include "timer/second_ticker.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vizadivu {

BIG::BIG(AppContext& context, TimerSharedState& timer) : context_(context), timer_(timer) {
    setObjectName(QStringLiteral("BIG"));
    setWindowTitle(QStringLiteral("VOタイマー／現在時間"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    label1_ = makeLabel(central, "Label1");
    label2_ = makeLabel(central, "Label2");
    label3_ = makeLabel(central, "Label3");
    setPointSize(label1_, 120);
    setPointSize(label2_, 48);
    setPointSize(label3_, 48);
    for (QLabel* label : {label1_, label2_, label3_}) {
        label->setAlignment(Qt::AlignCenter);
    }

    auto* command1 = makeButton(central, "Command1", QStringLiteral("閉じる"));
    auto* command2 = makeButton(central, "Command2", QStringLiteral("終了"));
    // The return target is asked for on each click rather than at construction, so it follows
    // whatever timer_ holds at that moment.
    connect(command1, &QPushButton::clicked, this,
            [this] { context_.navigator.navigate(this, timer_.largeClockReturnWindow()); });
    connect(command2, &QPushButton::clicked, this, [this] { context_.navigator.endProgram(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addWidget(label3_);
    layout->addLayout(buttons);

    // The ticker is created and started only after the labels exist, because its callback writes
    // to them.
    timer1_ = new SecondTicker(
        context_.ports.clock, [this] { showClock(); }, this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->begin();
    finishWindow(this);
}

void BIG::showClock() {
    // All three texts come from one reading of now, so time, date and weekday agree across
    // midnight.
    const ClockDisplay clock = ClockDisplay::at(context_.ports.clock.now());
    label1_->setText(QString::fromStdString(clock.time));
    label2_->setText(QString::fromStdString(clock.date));
    label3_->setText(QString::fromStdString(clock.weekday));
}

} // namespace vizadivu
