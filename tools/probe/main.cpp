/*
 * Dispatches the vizadivu-probe command line. The first argument picks a subcommand from a fixed
 * table by exact name, the remaining arguments are copied into a vector for it, and its return
 * value becomes the exit status. When no name matches, a usage line listing every subcommand name
 * is printed and 2 is returned.
 */
#include "probe_commands.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

struct Subcommand {
    std::string_view name;
    int (*run)(const ProbeArguments&);
};

constexpr Subcommand kSubcommands[] = {
    {"format", runFormat},     {"read", runRead},
    {"str", runStr},           {"desk", runDesk},
    {"formula", runFormula},   {"date", runDate},
    {"tape", runTape},         {"tape-layout", runTapeLayout},
    {"ring", runRing},         {"number", runNumber},
    {"holidays", runHolidays}, {"workdays", runWorkdays},
    {"workday", runWorkday},   {"invoice", runInvoice},
};

} // namespace

int usageError(const std::string& usage) {
    std::cerr << "usage: vizadivu-probe " << usage << '\n';
    return 2;
}

int main(int argc, char** argv) {
    if (argc >= 2) {
        const std::string_view name = argv[1];
        for (const Subcommand& subcommand : kSubcommands) {
            if (subcommand.name == name) {
                const int status = subcommand.run(ProbeArguments(argv + 2, argv + argc));
                // Flushes the C stdio buffer, which the ring command writes to through printf,
                // before the status is returned.
                std::fflush(stdout);
                return status;
            }
        }
    }
    std::string names;
    for (const Subcommand& subcommand : kSubcommands) {
        // Joins the names with bars in table order, giving "format|read|str|desk|...".
        names += (names.empty() ? "" : "|") + std::string(subcommand.name);
    }
    return usageError(names + " ARGS...");
}
