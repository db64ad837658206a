#pragma once

#include <QMainWindow>

class QLabel;

namespace vizadivu {

struct AppContext;
struct TimerSharedState;
class SecondTicker;

// The large clock "VOタイマー／現在時間": time, date and weekday in large type.
class BIG : public QMainWindow {
    Q_OBJECT

  public:
    // `timer` holds the timer values that outlive this window.
    BIG(AppContext& context, TimerSharedState& timer);

  private:
    void showClock();

    AppContext& context_;
    TimerSharedState& timer_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    SecondTicker* timer1_ = nullptr;
};

} // namespace vizadivu
