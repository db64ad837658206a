#pragma once

#include <QWidget>
#include <functional>

class QListView;

namespace vizadivu {

struct AppContext;
class DeskRoll;
class DeskRollModel;

// "計算の記録": the calculator's roll beside the calculator. It only shows the roll; the
// calculator adds to it and calls refresh. Double-click or Enter on a line hands its
// number to `enterNumber`.
class RollWindow : public QWidget {
  public:
    RollWindow(AppContext& context, DeskRoll& roll, std::function<void(double)> enterNumber,
               QWidget* calculator);

    // Shows the lines added since the last call and scrolls to the newest.
    void refresh();
    // Stands beside the calculator, inside the screen.
    void placeBeside(const QWidget* calculator);

  private:
    void copyLines();
    void clearRoll();
    void enterLine(int row);

    AppContext& context_;
    DeskRoll& roll_;
    std::function<void(double)> enterNumber_;
    DeskRollModel* model_ = nullptr;
    QListView* list_ = nullptr;
};

} // namespace vizadivu
