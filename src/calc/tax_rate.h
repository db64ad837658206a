#pragma once

#include "common/ports/clock_port.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// The tax keys' rate: 0 to 99.99 percent with up to two decimals, 10 unless chosen.
inline constexpr double kStandardTaxRate = 10;
inline constexpr double kReducedTaxRate = 8;
// The rate's own data file in the application folder.
inline constexpr const char* kTaxRateFileName = "ZEIRITU.DAT";

// A rate as the user types it ("8", "12.5", "０．５"); nothing for anything else.
std::optional<double> parseTaxRate(std::string_view text);
// A rate as the menu and the roll write it: "10", "8", "12.5".
std::string taxRateText(double rate);

struct TaxRateFile {
    double rate = kStandardTaxRate;
    // For the user when an unreadable file was set aside, else empty.
    std::string notice;
};

// A missing or unreadable file gives the standard rate; an unreadable one is set aside
// first, as every data file of the program is.
TaxRateFile loadTaxRate(const std::filesystem::path& path, const ClockPort& clock);
// One record with the rate, written atomically. False when it failed.
bool saveTaxRate(const std::filesystem::path& path, double rate);

} // namespace vizadivu
