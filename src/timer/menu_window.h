#pragma once

#include <QMainWindow>

class QLabel;

namespace vizadivu {

struct AppContext;
struct TimerSharedState;
class SecondTicker;

// The timer menu "VOタイマー": a running clock and the way into the timer windows, the
// large clock and back to the calculator.
class MENU : public QMainWindow {
    Q_OBJECT

  public:
    // `timer` holds the timer values that outlive this window.
    MENU(AppContext& context, TimerSharedState& timer);

    // The becoming-active steps: the alarm durations are loaded again.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildControls();
    void showClock();
    void open(const char* window);
    void openLargeClock();

    AppContext& context_;
    TimerSharedState& timer_;
    QLabel* image2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    SecondTicker* timer1_ = nullptr;
};

} // namespace vizadivu
