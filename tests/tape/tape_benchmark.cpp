// Times the adding machine's heaviest steps as the user meets them, repaint included:
// appending the last row of a 1000-row tape, opening a 1000-row tape file, and pasting a
// column of 1000 amounts (the confirmation answered at once). Run by hand
// (not by ctest): tape_benchmark [--benchmark_...].
#include "common/number_pattern.h"
#include "support/test_app.h"
#include "tape/kasan_window.h"
#include "tape/tape_file.h"
#include "tape/tape_memory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace vizadivu {
namespace {

constexpr int kRows = 1000;

// A shown adding machine whose open dialog answers with a 1000-row tape file.
class ShownTape {
  public:
    ShownTape() {
        TapeFileContents contents{kRows, 0, kRows - 9, {}, {}, {}};
        for (int row = 1; row <= kRows; ++row) {
            contents.amounts.push_back(row * 1.25);
            *contents.total += row * 1.25;
        }
        file_ = app_.folder.path() / "THOUSAND.KSN";
        writeTapeFile(file_, contents);
        app_.fileDialogs.openAnswer = file_.string();
        window_ = new KASAN(app_.context, memory_);
        window_->show();
        QCoreApplication::processEvents();
    }
    ~ShownTape() { delete window_; }

    void open() {
        window_->findChild<QToolButton*>("Toolbar1Button1")->click();
        QCoreApplication::processEvents();
    }
    void clear() { enter("**"); }
    void paste(const std::string& text) {
        app_.clipboard.text = text;
        QTest::keyClick(window_->findChild<QLineEdit*>("Text1"), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QString count() const { return window_->findChild<QLabel*>("Label5")->text(); }
    void enter(const QString& text) {
        auto* entry = window_->findChild<QLineEdit*>("Text1");
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

  private:
    TestApp app_;
    TapeMemory memory_;
    std::filesystem::path file_;
    KASAN* window_ = nullptr;
};

void OpenThousandRowFile(benchmark::State& state) {
    ShownTape tape;
    for (auto _ : state) {
        tape.open();
    }
}
BENCHMARK(OpenThousandRowFile)->Unit(benchmark::kMillisecond);

void AppendThousandthRow(benchmark::State& state) {
    ShownTape tape;
    for (auto _ : state) {
        state.PauseTiming();
        tape.clear();
        for (int row = 1; row < kRows; ++row) {
            tape.enter(QStringLiteral("1"));
        }
        state.ResumeTiming();
        tape.enter(QStringLiteral("1234.5"));
    }
}
BENCHMARK(AppendThousandthRow)->Unit(benchmark::kMillisecond)->Iterations(5);

void PasteThousandAmounts(benchmark::State& state) {
    ShownTape tape;
    std::string column;
    for (int row = 1; row <= kRows; ++row) {
        column += "¥" + formatNumber(1000 + row * 1.25, "#,0.##") + "\r\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        tape.clear();
        state.ResumeTiming();
        tape.paste(column);
    }
    if (tape.count() != QStringLiteral("1000 ")) {
        state.SkipWithError("the pasted column did not become 1000 rows");
    }
}
BENCHMARK(PasteThousandAmounts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vizadivu
