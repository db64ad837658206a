/*
 * Implements the ring subcommand, which replays a notice or countdown ring loop against a
 * simulated clock instead of real time. The clock starts at the given due time on a fixed day and
 * moves only when runLoop adds one tick interval. Each sound the loop requests is printed with the
 * simulated seconds since the due time, and a stop line marks the loop ending. The replay gives up
 * after two hours of simulated time.
 */
#include "common/time_of_day.h"
#include "probe_commands.h"
#include "timer/countdown_ring_loop.h"
#include "timer/notice_ring_loop.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

using namespace vizadivu;

// Two hours in milliseconds, 7,200,000.
constexpr std::int64_t kGiveUpMs = 2 * 3600 * 1000;
constexpr CivilDate kSimulatedDay{2024, 5, 1};

class SimulatedClock : public ClockPort {
  public:
    // A time of day in seconds becomes milliseconds since midnight of kSimulatedDay.
    explicit SimulatedClock(int dueSeconds) : dueMs_(std::int64_t{dueSeconds} * 1000) {}
    LocalDateTime now() const override {
        const std::int64_t ms = dueMs_ + elapsedMs;
        const std::int64_t dayMs = std::int64_t{kSecondsPerDay} * 1000;
        // Whole days carry into the date. For a due time of 23:59:00 (86,340,000 ms) plus 120,000
        // ms elapsed, the total is 86,460,000 ms, which gives the next day at 60,000 ms past
        // midnight.
        return {dateFromDayNumber(dayNumber(kSimulatedDay) + ms / dayMs), ms % dayMs};
    }
    // This is public so that runLoop can advance it, and PrintingSound reads it through its
    // reference.
    std::int64_t elapsedMs = 0;

  private:
    std::int64_t dueMs_;
};

// Prints each request with the simulated seconds since the due time.
class PrintingSound : public SoundPort {
  public:
    explicit PrintingSound(const SimulatedClock& clock) : clock_(clock) {}
    void playFile(const std::string& path) override {
        std::printf("%s\tplay\t%s\n", seconds().c_str(), path.c_str());
    }
    void beep() override { std::printf("%s\tbeep\n", seconds().c_str()); }
    std::string seconds() const {
        char text[32];
        // Prints elapsed seconds with one decimal, so 1500 ms prints 1.5.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(clock_.elapsedMs) / 1000.0);
        return text;
    }

  private:
    const SimulatedClock& clock_;
};

std::optional<double> parseDuration(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Any finite decimal is accepted, negatives included, but std::from_chars rejects a leading
    // plus sign.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<CountdownSound> parseCountdownSound(const std::string& text) {
    if (text == "Ring") {
        return CountdownSound::Ring;
    }
    if (text == "Bell") {
        return CountdownSound::Bell;
    }
    if (text == "BEEP") {
        return CountdownSound::Beep;
    }
    return std::nullopt;
}

// The application folder of the probe: the folder holding its program file.
std::filesystem::path programFolder() {
    std::error_code error;
    // /proc/self/exe names the running program on Linux. When it can't be read, the working folder
    // is used instead.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

// Advances the simulated clock tick by tick until the loop ends or two hours have passed.
template <typename Loop, typename TickFn>
void runLoop(SimulatedClock& clock, PrintingSound& sound, const Loop& loop, TickFn tickOnce) {
    // The check comes before advancing, so elapsed time never passes two hours. With a 1000 ms
    // tick, the last tick lands at exactly 7,200,000 ms.
    while (clock.elapsedMs + loop.tickIntervalMs() <= kGiveUpMs) {
        clock.elapsedMs += loop.tickIntervalMs();
        if (tickOnce().outcome == RingOutcome::Ended) {
            std::printf("%s\tstop\n", sound.seconds().c_str());
            return;
        }
    }
}

} // namespace

int runRing(const ProbeArguments& args) {
    const char* usage = "ring notice|countdown HH:MM:SS DURATION SOUND";
    if (args.size() != 4 || (args[0] != "notice" && args[0] != "countdown")) {
        return usageError(usage);
    }
    const std::optional<int> due = parseTimeOfDay(args[1]);
    const std::optional<double> duration = parseDuration(args[2]);
    if (!due || !duration) {
        return usageError(usage);
    }
    SimulatedClock clock(*due);
    PrintingSound sound(clock);
    if (args[0] == "notice") {
        // The word beep as the sound becomes an empty file name in the entry, and any other word
        // is passed on as it stands.
        const SoundEntry entry{1, "probe", args[3] == "beep" ? "" : args[3]};
        NoticeRingLoop loop(clock, sound);
        loop.start(*due);
        runLoop(clock, sound, loop, [&] { return loop.tick(*duration, entry); });
        return 0;
    }
    const std::optional<CountdownSound> option = parseCountdownSound(args[3]);
    if (!option) {
        // Only the countdown mode checks the sound name, and a bad name gets its own usage line
        // listing the three accepted names.
        return usageError("ring countdown HH:MM:SS DURATION Ring|Bell|BEEP");
    }
    CountdownRingLoop loop(clock, sound, programFolder());
    loop.start(kSimulatedDay, *due);
    runLoop(clock, sound, loop, [&] { return loop.tick(*duration, *option); });
    return 0;
}
