/*
 * Backs the probe's format, read, str and number commands: each checks its argument count, reads a
 * number in C notation where one is needed, passes it to one of the common number routines and
 * prints the result on one line. A wrong argument shape returns usageError with the command's
 * form.
 */
#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "common/number_text.h"
#include "common/pasted_number.h"
#include "probe_commands.h"

#include <charconv>
#include <cstdio>
#include <iostream>

namespace {

// A number in C notation; a leading "-" belongs to the number.
bool parseCNumber(const std::string& text, double& value) {
    // std::from_chars refuses a leading '+', so it is skipped here; a "-" is left for from_chars
    // to read.
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    const auto result = std::from_chars(first, last, value);
    // Empty text, a lone "+", or trailing characters such as "1x" all fail, since the parse must
    // reach the end.
    return !text.empty() && result.ec == std::errc() && result.ptr == last;
}

} // namespace

int runFormat(const ProbeArguments& args) {
    double value = 0;
    if (args.size() != 2 || !parseCNumber(args[1], value)) {
        return usageError("format PATTERN NUMBER");
    }
    std::cout << vizadivu::formatNumber(value, args[0]) << '\n';
    return 0;
}

int runRead(const ProbeArguments& args) {
    if (args.size() != 1) {
        return usageError("read TEXT");
    }
    // %.17g prints enough digits to tell any two doubles apart.
    std::printf("%.17g\n", vizadivu::readLeadingNumber(args[0]));
    return 0;
}

int runStr(const ProbeArguments& args) {
    double value = 0;
    if (args.size() != 1 || !parseCNumber(args[0], value)) {
        return usageError("str NUMBER");
    }
    std::cout << vizadivu::numberAsText(value) << '\n';
    return 0;
}

int runNumber(const ProbeArguments& args) {
    if (args.size() != 1) {
        return usageError("number TEXT");
    }
    const vizadivu::PastedNumber number = vizadivu::readPastedNumber(args[0]);
    if (number.value) {
        // Each outcome is tagged ok or refused and tab-separated, one line either way.
        std::cout << "ok\t" << vizadivu::plainDecimal(*number.value) << '\n';
    } else {
        std::cout << "refused\t" << number.refusal << '\n';
    }
    return 0;
}
