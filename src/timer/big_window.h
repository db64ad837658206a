#pragma once

#include <QMainWindow>

class QLabel;

namespace vizadivu {

struct AppContext;
class SecondTicker;

// The large clock "VOタイマー／現在時間": time, date and weekday in large type.
class BIG : public QMainWindow {
    Q_OBJECT

  public:
    explicit BIG(AppContext& context);

  private:
    void showClock();

    AppContext& context_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    SecondTicker* timer1_ = nullptr;
};

} // namespace vizadivu
