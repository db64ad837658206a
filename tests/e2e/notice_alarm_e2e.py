"""Sets notice alarm 1 a few seconds ahead with real keys, then watches it through the
accessibility interface: its indicator blinks while it rings, the desktop is notified, and
after the 10-second duration the alarm stops by itself with a red indicator, its time kept
and its time box locked."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop import Program

DURATION = 10
AHEAD = 4


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


log = os.path.join(tempfile.mkdtemp(prefix="vizadivu-notify-"), "notifications.txt")
recorder = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__),
                                                           "notification_recorder.py"), log])
program = Program(data_files={"TONESPAN.DAT": b"%d,30,0,0\r\n" % DURATION})
try:
    program.open_notice_alarms()
    program.wait_text("Label31", "10秒間", window="TM1")

    target = program.set_notice_alarm_ahead(AHEAD, rings_for=DURATION)
    program.wait_text("Label2", " " + target, window="TM1")

    shape = program.find("Shape1", window="TM1")
    time_box = program.find("Text1", window="TM1")
    colours = set()
    deadline = time.time() + AHEAD + 5
    while time.time() < deadline and len(colours) < 2:
        if not enabled(time_box):
            colours.add(shape.name)
        time.sleep(0.03)
    assert colours == {"白", "赤"}, "the indicator did not blink: %r" % colours
    rang_at = time.time()

    deadline = rang_at + DURATION + 5
    steady = None
    while time.time() < deadline:
        if shape.name == "赤":
            steady = steady or time.time()
            if time.time() - steady > 1.5:
                break
        else:
            steady = None
        time.sleep(0.05)
    assert steady is not None and time.time() - steady > 1.5, "the alarm did not stop by itself"
    ended_after = steady - rang_at
    assert DURATION - 2 <= ended_after <= DURATION + 2, "rang for %.1f s" % ended_after
    assert program.text("Label2", window="TM1") == " " + target
    assert not enabled(time_box), "a stopped alarm keeps its time box locked"

    with open(log, encoding="utf-8") as notices:
        recorded = notices.read().splitlines()
    assert recorded == ["お知らせアラーム 1\t" + target], recorded
    print("notice alarm: rang at %s, blinked, notified, stopped after %.1f s" % (target,
                                                                                 ended_after))
finally:
    program.close()
    recorder.kill()
    recorder.wait()
