# Tests of sound sources, durations, ring loops, menu and clocks.
