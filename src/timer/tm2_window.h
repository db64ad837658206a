#pragma once

#include "timer/countdown.h"
#include "timer/countdown_ring_loop.h"

#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vizadivu {

struct AppContext;
struct TimerSharedState;
class SecondTicker;

// The countdown window "カウントダウン：": a span of hours, minutes and seconds counted down
// to its target, then a ring with Ring, Bell or BEEP for the countdown duration.
class TM2 : public QMainWindow {
    Q_OBJECT

  public:
    // `timer` holds the timer values that outlive this window.
    TM2(AppContext& context, TimerSharedState& timer);

    // The becoming-active steps: ring loop halted, Ring and the normal display selected,
    // clock and duration texts, focus on the hours.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildEntries(QWidget* parent);
    QWidget* buildTimes(QWidget* parent);
    QWidget* buildSounds(QWidget* parent);
    void buildMenus();

    void start();
    void refuseEntry(SpanEntry entry);
    void stop();
    void clear();
    void backToMenu();
    // Leaving discards the countdown: true when none runs or rings, or the user agrees.
    bool confirmLeaving();
    void endProgram();
    void displayTick();
    void ringTick();
    void haltRinging();
    void setDuration(std::size_t choice);
    void showDurationChecks();
    void showLargeDisplay(bool large);
    void setIndicator(bool white);
    CountdownSound soundOption() const;
    void selectSound(CountdownSound sound);

    AppContext& context_;
    TimerSharedState& timer_;
    Countdown countdown_;
    CountdownRingLoop ringLoop_;
    std::array<QLineEdit*, 3> entries_{};
    std::array<QRadioButton*, 3> soundOptions_{};
    std::array<QAction*, 6> durationItems_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* label15_ = nullptr;
    QLabel* label16_ = nullptr;
    QLabel* label19_ = nullptr;
    QLabel* label23_ = nullptr;
    std::array<QLabel*, 3> samples_{};
    QLabel* shape1_ = nullptr;
    QWidget* top_ = nullptr;
    QFrame* picture1_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QPushButton* command1_ = nullptr;
    SecondTicker* displayTicker_ = nullptr;
    QTimer* ringTimer_ = nullptr;
};

} // namespace vizadivu
