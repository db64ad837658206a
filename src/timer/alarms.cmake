# Notice alarms, countdown and stopwatch.
