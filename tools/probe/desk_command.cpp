#include "probe_commands.h"

// Not built yet: the subsystem's core lands with its own change.
int runDesk(const ProbeArguments&) {
    return usageError("desk KEY... (not available yet)");
}
