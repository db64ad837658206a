# Tests of notice alarms, countdown and stopwatch.
