#pragma once

#include <string_view>

namespace vizadivu {

// The date warnings of the date calculator, exactly as the user reads them. The gap before
// "例" is one ideographic space.
inline constexpr std::string_view kEightDigitsMessage = "８ｹﾀで！　例：19990120";
inline constexpr std::string_view kBadMonthMessage = "月不正！";
inline constexpr std::string_view kBadDayMessage = "日不正！";
inline constexpr std::string_view kOutOfRangeMessage = "計算範囲外！";
inline constexpr std::string_view kEraReversedMessage = "逆転！";
inline constexpr std::string_view kDateReversedMessage = "年月日逆転！";
inline constexpr std::string_view kNoSuchDayMessage = "該当日はありません！";
inline constexpr std::string_view kReiwaFirstMessage = "令和はR010501からです！　例：R010520";
inline constexpr std::string_view kDatesMissingMessage = "年月日未入力！";
inline constexpr std::string_view kStartMissingMessage = "起算年月日と経過日数を入力せよ！";

} // namespace vizadivu
