/*
 * Tests the two ring loops. Once started with a due second, each rings on every tick until a
 * duration in seconds, measured from that due second across any date change, has passed, then
 * reports Ended. The run helper advances the fake clock by the loop's current interval before each
 * tick and logs every request against the elapsed time. It expects each tick before the end to
 * make exactly one request. The notice loop ticks every 100 ms, or 800 ms for a beep-only entry,
 * and alternates a blink phase. The countdown loop ticks every 300 ms and picks its sound from a
 * CountdownSound option.
 */
#include "support/fake_clock.h"
#include "support/fake_sound.h"
#include "timer/countdown_ring_loop.h"
#include "timer/notice_ring_loop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vizadivu {
namespace {

constexpr CivilDate kDay{2024, 5, 1};

// Milliseconds since midnight, for example at(13, 8, 20) = 47,300,000.
std::int64_t at(int hours, int minutes, int seconds) {
    return ((hours * 60 + minutes) * 60 + seconds) * std::int64_t{1000};
}

// One request as heard: milliseconds since the due time and what was asked for.
struct Heard {
    std::int64_t ms;
    std::string request;
    bool operator==(const Heard&) const = default;
};

// Drives a loop the way a window's interval timer does, from the due moment on.
class RingLoopTest : public ::testing::Test {
  protected:
    template <typename Loop, typename TickFn>
    std::int64_t run(Loop& loop, TickFn tickOnce, std::int64_t limitMs = 7'200'000) {
        std::int64_t elapsed = 0;
        while (elapsed < limitMs) {
            // The interval is read before each tick, so an interval changed by a tick sets the
            // spacing of the ticks after it.
            clock.advance(loop.tickIntervalMs());
            elapsed += loop.tickIntervalMs();
            const std::size_t before = sound.requests.size();
            const RingTick tick = tickOnce();
            if (tick.outcome == RingOutcome::Ended) {
                return elapsed;
            }
            EXPECT_EQ(tick.outcome, RingOutcome::Rang);
            EXPECT_EQ(sound.requests.size(), before + 1);
            heard.push_back({elapsed, sound.requests.back()});
        }
        return -1;
    }

    FakeClock clock;
    FakeSound sound;
    std::vector<Heard> heard;
};

// The clock starts exactly on the due second. With a 60 s duration, requests fall at 100, 200, up
// to 60,000 ms, which is 600 of them. The tick at 60,000 still rings, and the one at 60,100 ends
// the loop.
TEST_F(RingLoopTest, NoticeLoopPlaysItsFileEvery100msForTheDuration) {
    clock.set(kDay, at(13, 8, 20));
    NoticeRingLoop loop(clock, sound);
    loop.start(13 * 3600 + 8 * 60 + 20);
    const SoundEntry entry{1, "RING1", "/app/RING1.WAV"};

    const std::int64_t endedAt = run(loop, [&] { return loop.tick(60, entry); });

    ASSERT_EQ(heard.size(), 600u);
    EXPECT_EQ(heard.front(), (Heard{100, "/app/RING1.WAV"}));
    EXPECT_EQ(heard.back(), (Heard{60'000, "/app/RING1.WAV"}));
    for (std::size_t i = 1; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i].ms - heard[i - 1].ms, 100);
    }
    EXPECT_EQ(endedAt, 60'100);
    EXPECT_FALSE(loop.isRunning());
}

// The first tick at 100 ms beeps and switches the loop to 800 ms. Later beeps fall at 100 + 800n,
// and the last within 60 s is n = 74, at 59,300. The next tick, at 60,100, ends the loop.
TEST_F(RingLoopTest, BeepOnlyNoticeLoopBeepsEvery800ms) {
    clock.set(kDay, at(7, 0, 0));
    NoticeRingLoop loop(clock, sound);
    loop.start(7 * 3600);
    const SoundEntry beepOnly{9, "BP", ""};

    const std::int64_t endedAt = run(loop, [&] { return loop.tick(60, beepOnly); });

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), (Heard{100, "beep"}));
    for (std::size_t i = 1; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i].ms - heard[i - 1].ms, 800);
    }
    EXPECT_EQ(heard.back().ms, 59'300);
    EXPECT_EQ(endedAt, 60'100);
}

// The blink phase flips on every tick, starting at 1.
TEST_F(RingLoopTest, NoticeLoopBlinksAndTogglesEachTick) {
    clock.set(kDay, at(8, 0, 0));
    NoticeRingLoop loop(clock, sound);
    loop.start(8 * 3600);
    const SoundEntry entry{1, "RING1", "/a.wav"};
    std::vector<int> phases;
    for (int i = 0; i < 4; ++i) {
        clock.advance(100);
        phases.push_back(loop.tick(60, entry).blinkPhase);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 0, 1, 0}));
}

// The same 600 requests and the same 60,100 ms end hold while the clock moves into the next date.
TEST_F(RingLoopTest, NoticeLoopRingingPastMidnightEndsAfterItsDuration) {
    clock.set(kDay, at(23, 59, 50));
    NoticeRingLoop loop(clock, sound);
    loop.start(23 * 3600 + 59 * 60 + 50);
    const SoundEntry entry{1, "RING1", "/a.wav"};

    EXPECT_EQ(run(loop, [&] { return loop.tick(60, entry); }), 60'100);
    EXPECT_EQ(heard.size(), 600u);
    EXPECT_EQ(clock.now().date, (CivilDate{2024, 5, 2}));
}

// The loop starts 50 ms after midnight with the previous day's 23:59:59 as its due second.
TEST_F(RingLoopTest, NoticeLoopStartedJustAfterMidnightCountsFromTheDueSecond) {
    clock.set(kDay, at(23, 59, 59) + 950);
    clock.advance(100); // the check tick finds the alarm due only after midnight
    NoticeRingLoop loop(clock, sound);
    loop.start(23 * 3600 + 59 * 60 + 59);
    const SoundEntry entry{1, "RING1", "/a.wav"};

    const std::int64_t endedAt = run(loop, [&] { return loop.tick(10, entry); });
    // 1.05 s had passed at the start; the first tick past 10 s is 9.0 s later.
    EXPECT_EQ(endedAt, 9'000);
}

// A tick before start or after halt reports Idle without sound. A start with the same target while
// running keeps the 800 ms interval, and so does halt. Only reset brings back 100 ms, and a later
// start keeps it.
TEST_F(RingLoopTest, NoticeLoopStartsAt100msAndKeepsRunningForTheSameTarget) {
    clock.set(kDay, at(9, 0, 0));
    NoticeRingLoop loop(clock, sound);
    EXPECT_EQ(loop.tick(60, SoundEntry{}).outcome, RingOutcome::Idle);
    loop.start(9 * 3600);
    clock.advance(100);
    loop.tick(60, SoundEntry{9, "BP", ""});
    EXPECT_EQ(loop.tickIntervalMs(), 800);

    loop.start(9 * 3600); // the check tick repeats while the alarm rings
    EXPECT_EQ(loop.tickIntervalMs(), 800);

    loop.halt();
    EXPECT_EQ(loop.tick(60, SoundEntry{}).outcome, RingOutcome::Idle);
    EXPECT_EQ(loop.tickIntervalMs(), 800);
    loop.reset();
    EXPECT_EQ(loop.tickIntervalMs(), 100);

    loop.halt();
    loop.start(9 * 3600);
    EXPECT_EQ(loop.tickIntervalMs(), 100);
}

// A start with a new target restarts the count. Counted from 09:00:00 the five minutes would
// already exceed the 60 s duration, so this tick would end the loop instead of ringing.
TEST_F(RingLoopTest, NoticeLoopMovedToANewTargetCountsFromIt) {
    clock.set(kDay, at(9, 0, 0));
    NoticeRingLoop loop(clock, sound);
    loop.start(9 * 3600);
    clock.set(kDay, at(9, 5, 0));
    loop.start(9 * 3600 + 5 * 60);
    clock.advance(100);
    EXPECT_EQ(loop.tick(60, SoundEntry{1, "x", "/x.wav"}).outcome, RingOutcome::Rang);
}

// The due time is 10:01:30. Requests fall every 300 ms from 300 to 29,700, which is 99 of them.
// Unlike the notice loop, the countdown loop already ends on the tick at exactly the 30 s
// duration.
TEST_F(RingLoopTest, CountdownLoopRequestsEvery300msForItsDuration) {
    clock.set(kDay, at(10, 1, 30));
    CountdownRingLoop loop(clock, sound, "/app");
    loop.start(kDay, 10 * 3600 + 90);

    const std::int64_t endedAt = run(loop, [&] { return loop.tick(30, CountdownSound::Ring); });

    ASSERT_EQ(heard.size(), 99u);
    EXPECT_EQ(heard.front(), (Heard{300, "/app/RING.WAV"}));
    EXPECT_EQ(heard.back(), (Heard{29'700, "/app/RING.WAV"}));
    for (std::size_t i = 1; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i].ms - heard[i - 1].ms, 300);
    }
    EXPECT_EQ(endedAt, 30'000);
}

// Ring and Bell name files inside the folder the loop was given, and Beep requests "beep".
// playCountdownSample makes the same request as a tick.
TEST_F(RingLoopTest, CountdownSoundsFollowTheOption) {
    const struct {
        CountdownSound option;
        std::string request;
    } cases[] = {{CountdownSound::Ring, "/app/RING.WAV"},
                 {CountdownSound::Bell, "/app/1min07A.WAV"},
                 {CountdownSound::Beep, "beep"}};
    for (const auto& c : cases) {
        clock.set(kDay, at(12, 0, 0));
        CountdownRingLoop loop(clock, sound, "/app");
        loop.start(kDay, 12 * 3600);
        clock.advance(300);
        EXPECT_EQ(loop.tick(5, c.option).outcome, RingOutcome::Rang);
        EXPECT_EQ(sound.requests.back(), c.request);
        playCountdownSample(sound, "/app", c.option);
        EXPECT_EQ(sound.requests.back(), c.request);
    }
}

TEST_F(RingLoopTest, CountdownLoopRingingPastMidnightEndsAfterItsDuration) {
    clock.set(kDay, at(23, 59, 50));
    CountdownRingLoop loop(clock, sound, "/app");
    loop.start(kDay, 23 * 3600 + 59 * 60 + 50);

    EXPECT_EQ(run(loop, [&] { return loop.tick(30, CountdownSound::Beep); }), 30'000);
    EXPECT_EQ(heard.size(), 99u);
    EXPECT_EQ(clock.now().date, (CivilDate{2024, 5, 2}));
}

// With a zero duration the first tick, at 300 ms, ends the loop without any sound.
TEST_F(RingLoopTest, CountdownLoopWithNoDurationEndsAtOnce) {
    clock.set(kDay, at(12, 0, 0));
    CountdownRingLoop loop(clock, sound, "/app");
    loop.start(kDay, 12 * 3600);
    EXPECT_EQ(run(loop, [&] { return loop.tick(0, CountdownSound::Ring); }), 300);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace vizadivu
