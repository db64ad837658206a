#pragma once

#include "timer/sound_source_form.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vizadivu {

struct AppContext;
struct TimerSharedState;

// The sound-source window "音源設定": the table of the ten sound sources and the boxes and
// buttons that change one entry.
class ONGEN : public QMainWindow {
    Q_OBJECT

  public:
    // `timer` holds the timer values that outlive this window.
    ONGEN(AppContext& context, TimerSharedState& timer);

    // The becoming-active steps: the grid is filled and the number box opened.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildControls();
    void buildGrid(QWidget* parent);
    void fillGrid();
    bool boxKey(QLineEdit* box, QKeyEvent* event);
    void apply(const SoundSourceStep& step, QLineEdit* box = nullptr);
    void openBox(SoundSourceBox which);

    AppContext& context_;
    TimerSharedState& timer_;
    SoundSourceForm form_;
    QTableWidget* g1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
};

} // namespace vizadivu
