#pragma once

#include <array>
#include <optional>
#include <string>

namespace vizadivu {

// One item of a duration menu.
struct DurationChoice {
    const char* menuName; // object name of the menu item
    const char* caption;
    double seconds;
};

// The notice-alarm window's items M211 to M216; `shownText` is what Label31 shows.
struct NoticeDurationChoice : DurationChoice {
    const char* shownText;
};

inline constexpr std::array<NoticeDurationChoice, 6> kNoticeDurationChoices{{
    {{"M211", "10秒間", 10}, "10秒間"},
    {{"M212", "30秒間", 30}, "30秒間"},
    {{"M213", "１分間（既定）", 60}, "１分間"},
    {{"M214", "２分間", 120}, "２分間"},
    {{"M215", "５分間", 300}, "５分間"},
    {{"M216", "１０分間", 600}, "１０分間"},
}};

// The countdown window's items M111 to M116.
inline constexpr std::array<DurationChoice, 6> kCountdownDurationChoices{{
    {"M111", "5秒間", 5},
    {"M112", "10秒間", 10},
    {"M113", "20秒間", 20},
    {"M114", "30秒間（既定）", 30},
    {"M115", "１分間", 60},
    {"M116", "２分間", 120},
}};

// The index of the item to check for a stored duration, nothing when none matches. A
// duration of 0 checks the first item.
std::optional<std::size_t> checkedNoticeChoice(double seconds);
std::optional<std::size_t> checkedCountdownChoice(double seconds);

// Label31: the matching item's text, empty when no item has these seconds.
std::string noticeDurationText(double seconds);
// Label19: the seconds as digits followed by "秒間" ("60秒間").
std::string countdownDurationText(double seconds);

} // namespace vizadivu
