#include "probe_commands.h"

// Not built yet: the subsystem's core lands with its own change.
int runDate(const ProbeArguments&) {
    return usageError("date show|age|days|add|enter ... (not available yet)");
}
