"""Under LANG=C and under a ja_JP.UTF-8 that is not generated, the program's windows must
still carry their Japanese titles (tools and window managers find and focus them by title)
and the menus must open with their keys: Alt+F, then N opens the date window."""

import subprocess

from desktop import Program, keys


def window_name_property(window):
    return subprocess.run(["xprop", "-id", window, "WM_NAME"], capture_output=True,
                          text=True).stdout.strip()


for locale in ({"LANG": "C"}, {"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8"}):
    program = Program(env=locale)
    try:
        window = program.focus_window("VO電卓DX")
        name = window_name_property(window)
        assert name.endswith('"VO電卓DX"'), "%s: %s" % (locale, name)
        program.wait_text("Label1", "0.")
        keys("alt+f", "n")
        program.focus_window("日数計算")
        program.find("Text1", window="HIZUKE")
        print("menus by keyboard under", locale)
    finally:
        program.close()
