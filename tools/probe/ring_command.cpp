#include "probe_commands.h"

// Not built yet: the subsystem's core lands with its own change.
int runRing(const ProbeArguments&) {
    return usageError("ring notice|countdown HH:MM:SS DURATION SOUND (not available yet)");
}
