#pragma once

#include "timer/notice_alarm_bank.h"

#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vizadivu {

struct AppContext;
struct TimerSharedState;
class SecondTicker;

// The notice-alarm window "お知らせアラーム": ten alarms for times of today, each with its
// time box, memo, stop and clear buttons, target label, sound name and indicator; the
// current time, a large clock panel and the duration menu.
class TM1 : public QMainWindow {
    Q_OBJECT

  public:
    // `timer` holds the timer values that outlive this window.
    TM1(AppContext& context, TimerSharedState& timer);

    // The becoming-active steps: the duration's working copy and text, the sound names, and
    // the focus on alarm 1's time box.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls of one alarm; index k − 1 holds alarm k.
    struct Row {
        QLineEdit* time = nullptr;
        QLineEdit* memo = nullptr;
        QPushButton* stop = nullptr;
        QPushButton* clear = nullptr;
        QLabel* target = nullptr;
        QLabel* number = nullptr;
        QLabel* soundName = nullptr;
        QLabel* shape = nullptr;
        QTimer* check = nullptr;
        QTimer* ring = nullptr;
    };

    void buildMenus();
    void buildControls();
    QWidget* buildAlarmRows(QWidget* parent);
    QWidget* buildLargeClock(QWidget* parent);
    void buildRow(QWidget* parent, int k);
    void loadSoundsAndChecks();

    bool timeBoxKey(int k, int key);
    bool memoBoxKey(int k, int key);
    void enterTime(int k);
    void focusTimeBoxStepping(int k, int step);
    void timeBoxFocused(int k);
    void focusTimeBox(int k);
    void checkTick(int k);
    void ringTick(int k);
    void stopAlarm(int k);
    void clearAlarm(int k);
    void clearAll();
    void labelClicked(int k, bool sample);
    void afterClear(int k);
    void refreshRow(int k);
    void showLargeClock(bool large);
    void applyWidth();
    void showSoundNames();
    void showClock();
    void setNoticeDuration(std::size_t choice);
    void showDurationChecks();
    void startCalculator();
    void backToMenu();
    // Leaving discards the alarms: true when none is armed or ringing, or the user agrees.
    bool confirmLeaving();
    void endProgram();

    Row& row(int k) { return rows_[static_cast<std::size_t>(k - 1)]; }

    AppContext& context_;
    TimerSharedState& timer_;
    NoticeAlarmBank bank_;
    double workingDuration_ = 0;
    std::array<Row, NoticeAlarmBank::kAlarmCount> rows_{};
    std::array<QAction*, 6> durationItems_{};
    QLabel* label1_ = nullptr;
    QLabel* label31_ = nullptr;
    QLabel* label40_ = nullptr;
    QLabel* label41_ = nullptr;
    QLabel* label42_ = nullptr;
    QFrame* picture1_ = nullptr;
    QPushButton* command14_ = nullptr;
    QPushButton* command25_ = nullptr;
    QPushButton* command26_ = nullptr;
    SecondTicker* clockTicker_ = nullptr;
};

} // namespace vizadivu
