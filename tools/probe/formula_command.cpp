#include "probe_commands.h"

// Not built yet: the subsystem's core lands with its own change.
int runFormula(const ProbeArguments&) {
    return usageError(
        "formula [--current LETTER] [--slot LETTER=FORMULA]... FORMULA (not available yet)");
}
