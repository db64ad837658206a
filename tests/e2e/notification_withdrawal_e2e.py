"""A ringing notice alarm and a ringing countdown each put a notice on the desktop that
names the program's desktop entry, and the notice goes away when the user stops the alarm
in its window. Usage: notification_withdrawal_e2e.py APP_ID"""

import os
import subprocess
import sys
import tempfile
import time

from desktop import Program, keys, type_text

APP_ID = sys.argv[1]
AHEAD = 3


def wait_for_line(log, start, timeout=15):
    """Waits for a line of the notice log that starts with `start`."""
    deadline = time.time() + timeout
    lines = []
    while time.time() < deadline:
        with open(log, encoding="utf-8") as notices:
            lines = notices.read().splitlines()
        if any(line.startswith(start) for line in lines):
            return
        time.sleep(0.1)
    raise AssertionError("no %r among the notices %r" % (start, lines))


def open_timer_window(program, button, title):
    program.focus_window("VO電卓DX")
    keys("alt+f", "t")
    program.focus_window("VOタイマー")
    program.click(button, window="MENU")
    program.focus_window(title)


def notice_alarm(log):
    program = Program()
    try:
        open_timer_window(program, "Command2", "お知らせアラーム")
        target = program.set_notice_alarm_ahead(AHEAD)
        wait_for_line(log, "お知らせアラーム 1\t" + target)
        program.click("Command1", window="TM1")
        wait_for_line(log, "closed\tお知らせアラーム 1")
    finally:
        program.close()


def countdown(log):
    program = Program()
    try:
        open_timer_window(program, "Command3", "カウントダウン")
        program.click("Text3", window="TM2")
        type_text("2")
        program.click("Command1", window="TM2")
        wait_for_line(log, "カウントダウン\t")
        program.click("Command2", window="TM2")
        wait_for_line(log, "closed\tカウントダウン")
    finally:
        program.close()


log = os.path.join(tempfile.mkdtemp(prefix="vizadivu-notify-"), "notifications.txt")
recorder = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__),
                                                           "notification_recorder.py"), log])
try:
    notice_alarm(log)
    countdown(log)
    with open(log + ".hints", encoding="utf-8") as hints:
        entries = hints.read().splitlines()
    assert entries == [APP_ID, APP_ID], entries
    print("notices of the alarm and the countdown name %s and go when stopped" % APP_ID)
finally:
    recorder.kill()
    recorder.wait()
