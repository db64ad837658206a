// Times a key press of the calculator as the user meets it, repaint included, with the
// calculation roll closed and open at its 1,000 lines: the open roll may cost at most a
// millisecond more. Run by hand (not by ctest): desk_benchmark [--benchmark_...].
#include "calc/desk_roll.h"
#include "calc/desk_shared_state.h"
#include "calc/vizadivu_window.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace vizadivu {
namespace {

// A shown calculator whose roll already holds its 1,000 lines.
class ShownDesk {
  public:
    explicit ShownDesk(bool rollOpen) {
        for (std::size_t i = 0; i < DeskRoll::kLineLimit; ++i) {
            roll_.add({{DeskFigure::Kind::Taken, "1,234,567.89", "+"}});
        }
        window_ = new VIZadivu(app_.context, desk_, roll_);
        window_->show();
        if (rollOpen) {
            window_->findChild<QAction*>("M58")->trigger();
        }
        QCoreApplication::processEvents();
        keyBox_ = window_->findChild<QLineEdit*>("Text1");
    }
    ~ShownDesk() { delete window_; }

    void press(Qt::Key key) {
        QTest::keyClick(keyBox_, key);
        QCoreApplication::processEvents();
    }

  private:
    TestApp app_;
    DeskSharedState desk_;
    DeskRoll roll_;
    VIZadivu* window_ = nullptr;
    QLineEdit* keyBox_ = nullptr;
};

// One pass of "1 + 2 =": four presses, three roll lines.
void KeyPress(benchmark::State& state) {
    ShownDesk desk(state.range(0) != 0);
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_Plus, Qt::Key_2, Qt::Key_Return};
    for (auto _ : state) {
        for (const Qt::Key key : keys) {
            desk.press(key);
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(keys));
}
BENCHMARK(KeyPress)->ArgName("rollOpen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vizadivu
