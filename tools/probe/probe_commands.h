#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each subcommand takes the arguments after its name, prints its results to standard
// output (UTF-8, one result per line) and returns the exit status: 0, or 2 when the
// arguments are unusable.
using ProbeArguments = std::vector<std::string>;

int runFormat(const ProbeArguments& args);
int runRead(const ProbeArguments& args);
int runStr(const ProbeArguments& args);
int runNumber(const ProbeArguments& args);
int runDesk(const ProbeArguments& args);
int runFormula(const ProbeArguments& args);
int runDate(const ProbeArguments& args);
int runTape(const ProbeArguments& args);
int runTapeLayout(const ProbeArguments& args);
int runInvoice(const ProbeArguments& args);
int runRing(const ProbeArguments& args);
int runHolidays(const ProbeArguments& args);
int runWorkdays(const ProbeArguments& args);
int runWorkday(const ProbeArguments& args);

// Prints a usage line to standard error and returns the status for unusable arguments.
int usageError(const std::string& usage);

// A whole argument read as a number, a leading "+" allowed; none when anything is left over.
template <typename Number> std::optional<Number> parseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
