#include "probe_commands.h"

// Not built yet: the subsystem's core lands with its own change.
int runTape(const ProbeArguments&) {
    return usageError("tape ENTRY (not available yet)");
}
int runTapeLayout(const ProbeArguments&) {
    return usageError("tape-layout COUNT (not available yet)");
}
