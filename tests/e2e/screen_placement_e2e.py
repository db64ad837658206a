"""On a 1024×768 screen: the calculator saved in its big layout near the bottom-right corner
opens wholly on the screen, stays there through both layout switches, the formula window it
opens is wholly on the screen too, and "OFF" stores the place the calculator is shown at."""

import subprocess
import time

from desktop import Program, keys

SCREEN = (1024, 768)
# Qt's logical DPI on an X server without an Xft.dpi setting: the twips of DIZOD.DAT count in it.
DPI = 96


def geometry(title):
    """The shown window's place and size on the X screen."""
    deadline = time.time() + 10
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True).stdout.split()
        if found:
            shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[-1]],
                                   capture_output=True, text=True).stdout
            values = dict(line.split("=") for line in shell.split())
            return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        time.sleep(0.2)
    raise AssertionError("no window titled " + title)


def assert_on_screen(title, what):
    time.sleep(0.5)
    x, y, width, height = geometry(title)
    assert x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1], (
        what, (x, y, width, height))
    return x, y


corner = (SCREEN[0] - 30, SCREEN[1] - 30)
saved = "%d,%d,1,,,,\r\n" % (corner[0] * 1440 // DPI, corner[1] * 1440 // DPI)
program = Program({"DIZOD.DAT": saved.encode()})
try:
    program.wait_text("Label1", "0.", window="VIZadivu")
    assert_on_screen("VO電卓DX", "saved big near the corner")
    program.click("Command31", window="VIZadivu")
    assert_on_screen("VO電卓DX", "small layout")
    program.click("Command31", window="VIZadivu")
    assert_on_screen("VO電卓DX", "big layout again")

    program.click("Command30", window="VIZadivu")
    program.wait_text("Label2", "A:", window="SUUSIKI")
    assert_on_screen("数式/関数", "formula window")
    program.click("Command37", window="SUUSIKI")
    program.wait_text("Label1", "0.", window="VIZadivu")
    x, y = assert_on_screen("VO電卓DX", "back from the formula window")

    program.click("Command25", window="VIZadivu")
    program.wait_for_exit()
    left, top = (float(field) for field in program.read_file("DIZOD.DAT").split(b",")[:2])
    assert abs(left * DPI / 1440 - x) <= 1 and abs(top * DPI / 1440 - y) <= 1, (left, top, x, y)
finally:
    program.close()
