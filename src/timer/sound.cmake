# Sound sources, alarm durations, ring loops, timer menu and clocks.
