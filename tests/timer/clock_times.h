#pragma once

#include <cstdint>

namespace vizadivu {

// Milliseconds since midnight of h:m:s, as the clock port reports them.
constexpr std::int64_t hms(int h, int m, int s) {
    return ((h * 60LL + m) * 60 + s) * 1000;
}

} // namespace vizadivu
