#pragma once

#include "timer/stopwatch.h"

#include <QMainWindow>

class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;

namespace vizadivu {

struct AppContext;
class SecondTicker;

// The stopwatch window "ストップウォッチ": start, pause, continue and clear, with the elapsed
// time in a normal label and, optionally, a large display.
class STOPW : public QMainWindow {
    Q_OBJECT

  public:
    explicit STOPW(AppContext& context);

    // The becoming-active steps: the normal display and the large display's font; the focus
    // starts on "スタート".
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void start();
    void pause();
    void resume();
    void clear();
    void backToMenu();
    // Leaving discards the measurement: true when the stopwatch does not run, or the user
    // agrees.
    bool confirmLeaving();
    void endProgram();
    void showElapsed();
    void showLargeDisplay(bool large);

    AppContext& context_;
    Stopwatch stopwatch_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label5_ = nullptr;
    QFrame* picture1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command5_ = nullptr;
    SecondTicker* clockTicker_ = nullptr;
    SecondTicker* displayTicker_ = nullptr;
};

} // namespace vizadivu
