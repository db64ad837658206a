"""On the screen that VIZADIVU_E2E_SCREEN sets, with or without a window manager that frames
windows (VIZADIVU_E2E_WM): every window opens with its whole frame on the screen when the
calculator was saved near the bottom-right corner or at a place beyond a smaller screen, and
the calculator stays whole through both layout switches, and "OFF" stores the place its
frame is shown at (so the next start opens it there, not a title bar higher)."""

import os
import re
import subprocess
import time

from desktop import Program, keys

SCREEN = tuple(int(n) for n in os.environ.get("VIZADIVU_E2E_SCREEN", "1280x1024").split("x")[:2])
# Qt's logical DPI on an X server without an Xft.dpi setting: the twips of DIZOD.DAT count in it.
DPI = 96
FRAMED = bool(os.environ.get("VIZADIVU_E2E_WM"))


def window_id(title):
    deadline = time.time() + 10
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.2)
    raise AssertionError("no window titled " + title)


def frame(title):
    """The shown window's outer place and size on the X screen, its frame included. xwininfo
    gives the window's absolute place (xdotool's adds the frame's offset once more under a
    reparenting window manager)."""
    window = window_id(title)
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = dict((key.strip(), value.strip()) for key, _, value in
                  (line.partition(":") for line in info.splitlines()) if value)
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", extents.partition("=")[2])]
    if FRAMED:
        assert len(numbers) == 4, ("the window manager framed no window", title, extents)
    left, right, top, bottom = numbers if FRAMED else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def assert_on_screen(title, what):
    # The window manager frames a new window a moment after it appears.
    time.sleep(1.0)
    x, y, width, height = frame(title)
    assert x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1], (
        what, SCREEN, (x, y, width, height))
    return x, y


def saved_at(x, y, layout):
    return ("%d,%d,%d,,,,\r\n" % (x * 1440 // DPI, y * 1440 // DPI, layout)).encode()


def tour_from_the_corner():
    program = Program({"DIZOD.DAT": saved_at(SCREEN[0] - 30, SCREEN[1] - 30, 1)})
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

        program.open_date_window()
        assert_on_screen("日数計算", "date window")
        keys("alt+t", "e")
        assert_on_screen("営業日計算", "business-day window opened from the date window")
        program.click("CloseButton", window="EIGYOBI")
        program.click("Command3", window="HIZUKE")
        program.wait_text("Label1", "0.", window="VIZadivu")

        program.click("Command33", window="VIZadivu")
        program.wait_text("Label5", "", window="KASAN")
        assert_on_screen("加算機", "adding machine")
        program.click("Command3", window="KASAN")
        program.wait_text("Label1", "0.", window="VIZadivu")
        x, y = assert_on_screen("VO電卓DX", "back from the tools")

        program.click("Command25", window="VIZadivu")
        program.wait_for_exit()
        left, top = (float(field) for field in program.read_file("DIZOD.DAT").split(b",")[:2])
        assert abs(left * DPI / 1440 - x) <= 1 and abs(top * DPI / 1440 - y) <= 1, (
            left, top, x, y)
    finally:
        program.close()


def saved_on_a_larger_screen():
    program = Program({"DIZOD.DAT": saved_at(2400, 1500, 0)})
    try:
        program.wait_text("Label1", "0.", window="VIZadivu")
        assert_on_screen("VO電卓DX", "saved beyond the screen")
        program.click("Command30", window="VIZadivu")
        program.wait_text("Label2", "A:", window="SUUSIKI")
        assert_on_screen("数式/関数", "formula window over a place beyond the screen")
    finally:
        program.close()


tour_from_the_corner()
saved_on_a_larger_screen()
