"""Under a real window manager (openbox), arms notice alarm 1 and presses Alt+F4 on the
notice-alarm window, as a user closes a window: the program asks before the alarm is
discarded; "いいえ" keeps the window with the alarm armed, and "はい" on a second Alt+F4
closes it and with it the program."""

import datetime
import subprocess
import time

import pyatspi

from desktop import Program, keys, type_text, xdotool

QUESTION = "設定中のアラームは解除されます。よろしいですか？"


def activate(title):
    """Asks the window manager to make the window titled `title` the active one."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    assert found, "no window titled " + title
    xdotool("windowactivate", "--sync", found[-1])
    time.sleep(0.3)


def named(node, role, text):
    """The first node below `node` of that role whose name begins with `text`."""
    try:
        if node.getRole() == role and node.name.startswith(text):
            return node
        for index in range(node.childCount):
            found = named(node.getChildAtIndex(index), role, text)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for(program, role, text, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = named(program.application(), role, text)
        if found is not None:
            return found
        time.sleep(0.2)
    raise AssertionError("nothing named %r appeared" % text)


def gone(program, role, text, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if named(program.application(), role, text) is None:
            return
        time.sleep(0.2)
    raise AssertionError("%r is still there" % text)


def click_node(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2))
    xdotool("click", "1")


program = Program()
try:
    program.open_notice_alarms()

    now = datetime.datetime.strptime(program.text("Label1", window="TM1"), "%H:%M:%S")
    if now.hour == 23 and now.minute >= 50:
        # Alarms are for times of today: wait for the next day.
        time.sleep((60 - now.minute) * 60 + 1)
        now = datetime.datetime.strptime(program.text("Label1", window="TM1"), "%H:%M:%S")
    target = (now + datetime.timedelta(minutes=5)).strftime("%H:%M:%S")
    program.focus_window("お知らせアラーム")
    type_text(target.replace(":", "."))
    keys("Return")
    program.wait_text("Label2", " " + target, window="TM1")

    # Alt+F4 is the window manager's: it asks the window to close.
    activate("お知らせアラーム")
    keys("alt+F4")
    wait_for(program, pyatspi.ROLE_LABEL, QUESTION)
    keys("Return")  # the default answer is "いいえ"
    gone(program, pyatspi.ROLE_LABEL, QUESTION)
    time.sleep(0.5)
    assert program.process.poll() is None, "the program ended although the user said いいえ"
    assert program.text("Label2", window="TM1") == " " + target, "the alarm was discarded"

    activate("お知らせアラーム")
    keys("alt+F4")
    click_node(wait_for(program, pyatspi.ROLE_PUSH_BUTTON, "はい"))
    assert program.wait_for_exit() == 0
finally:
    program.close()
print("closing the notice-alarm window through the window manager asks first")
