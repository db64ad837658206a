"""Goes from window to window the way a user does, by the menu, the buttons and the timer
picture, and types into each window reached without clicking into it first: a window that
navigation shows takes the keyboard. No window manager runs here, so nothing else would
give it the focus."""

import re
import time

from desktop import Program, keys, type_text, wait_for_keyboard

program = Program()
try:
    program.focus_window("VO電卓DX")
    program.wait_text("Label1", "0.", window="VIZadivu")

    keys("alt+f", "n")
    wait_for_keyboard("日数計算")
    type_text("19990120")
    keys("Return")
    program.wait_text("Label3", "1999/01/20 ", window="HIZUKE")

    program.click("Command3", window="HIZUKE")
    wait_for_keyboard("VO電卓DX")
    type_text("2*3=")
    program.wait_text("Label1", "6.", window="VIZadivu")

    # The timer picture of the layout in use (Image1 in the big one, Image2 in the small).
    picture = "Image2" if program.find("Image1", window="VIZadivu").queryComponent() \
        .getExtents(0).width == 0 else "Image1"
    program.click(picture, window="VIZadivu")
    program.click("Command1", window="MENU")
    wait_for_keyboard("ストップウォッチ")
    # The focus is on "スタート", and Enter presses it.
    keys("Return")
    deadline = time.time() + 10
    while not re.fullmatch(r"00:00:\d\d", program.text("Label2", window="STOPW")):
        assert time.time() < deadline, "the stopwatch did not start"
        time.sleep(0.2)
    print("navigation: the date window, the calculator and the stopwatch took typed keys")
finally:
    program.close()
