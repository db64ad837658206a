"""Types a calculation with real keys, copies the display through its pop-up menu, reads
the real clipboard, pastes an amount copied elsewhere with Ctrl+V and copies the result
with Ctrl+C, then ends the program with "OFF" and finds DIZOD.DAT written."""

import time

from desktop import Program, clipboard, keys, set_clipboard

program = Program()
try:
    program.focus_window("VO電卓DX")
    program.wait_text("Label1", "0.")
    keys("1", "2", "3", "4", "period", "5", "KP_Multiply", "2", "Return")
    program.wait_text("Label1", "2,469.")

    program.click("Label1", button=3)
    keys("Down", "Return")
    time.sleep(0.5)
    copied = clipboard()
    assert copied == "2469", "clipboard holds %r" % copied

    set_clipboard("▲1,280円")
    keys("ctrl+v", "KP_Add", "2", "0", "Return")
    program.wait_text("Label1", "-1,260.")
    keys("ctrl+c")
    deadline = time.time() + 5
    while clipboard() != "-1260":
        assert time.time() < deadline, "clipboard holds %r" % clipboard()
        time.sleep(0.2)

    program.click("Command25")
    assert program.wait_for_exit() == 0
    settings = program.read_file("DIZOD.DAT")
    assert settings.endswith(b",0,,,,\r\n"), settings
    print("main window: typed, copied 2469, pasted and copied -1260, saved on OFF")
finally:
    program.close()
