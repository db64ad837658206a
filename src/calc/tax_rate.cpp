/*
 * Reads, writes and checks the tax keys' rate. parseTaxRate folds full-width characters to ASCII,
 * trims spaces and splits at the first point. It accepts one or two integer digits with at most
 * two decimal digits, and builds the value digit by digit. loadTaxRate reads the rate file through
 * the shared data-file reader, which accepts the records only when they hold one number within
 * range with at most two decimals.
 */
#include "calc/tax_rate.h"

#include "common/full_width_text.h"
#include "common/number_pattern.h"
#include "common/record_file.h"
#include "common/unreadable_file.h"

#include <cmath>

namespace vizadivu {
namespace {

constexpr std::size_t kMaxIntegerDigits = 2;
constexpr std::size_t kMaxDecimals = 2;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // Trailing spaces are removed as well. Text made only of spaces gives an empty view, which
    // parseTaxRate then refuses.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool allDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isRate(double rate) {
    // The tolerance absorbs the binary error of rate × 100, so 12.34 passes while 12.345 fails.
    return rate >= 0 && rate < 100 && std::fabs(std::round(rate * 100) - rate * 100) < 1e-6;
}

} // namespace

std::optional<double> parseTaxRate(std::string_view text) {
    const std::string ascii = foldFullWidth(text);
    const std::string_view rate = trimmed(ascii);
    const std::size_t point = rate.find('.');
    const std::string_view whole = rate.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rate.substr(point + 1);
    if (whole.empty() || whole.size() > kMaxIntegerDigits || !allDigits(whole) ||
        fraction.size() > kMaxDecimals || !allDigits(fraction)) {
        return std::nullopt;
    }
    double value = 0;
    for (const char c : whole) {
        value = value * 10 + (c - '0');
    }
    double scale = 1;
    for (const char c : fraction) {
        scale /= 10;
        value += (c - '0') * scale;
    }
    // Rounding to hundredths removes the binary drift from summing digits such as 0.1 + 0.05.
    return std::round(value * 100) / 100;
}

std::string taxRateText(double rate) {
    std::string text = formatNumber(rate, "0.##");
    // If the pattern's output ends in a bare point, the point is dropped, so a whole rate ends in
    // its last digit.
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

TaxRateFile loadTaxRate(const std::filesystem::path& path, const ClockPort& clock) {
    std::optional<double> rate;
    const DataFileRead read = readDataFile(path, clock, [&](const std::vector<Record>& records) {
        rate = onlyNumber(records);
        return rate && isRate(*rate);
    });
    if (read.status != ReadStatus::Ok) {
        // Any status other than Ok falls back to the standard rate and passes the reader's notice
        // on. *rate is read only when the status is Ok.
        return {kStandardTaxRate, read.notice};
    }
    return {*rate, {}};
}

bool saveTaxRate(const std::filesystem::path& path, double rate) {
    return writeRecordFile(path, {{Field::number(rate)}});
}

} // namespace vizadivu
