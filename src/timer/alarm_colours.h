#pragma once

namespace vizadivu {

struct Rgb {
    int red = 255;
    int green = 255;
    int blue = 255;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLightGreen{128, 255, 128};

// The colours of a notice alarm's indicator shape and memo box.
struct AlarmColours {
    Rgb indicator = kWhite;
    Rgb memo = kWhite;
    bool operator==(const AlarmColours&) const = default;
};

// White while the blink phase is 1; red indicator and light green memo while it is 0, and
// after the alarm has stopped.
inline constexpr AlarmColours kQuietColours{kWhite, kWhite};
inline constexpr AlarmColours kAlertColours{kRed, kLightGreen};

} // namespace vizadivu
