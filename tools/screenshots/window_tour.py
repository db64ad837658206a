"""Photographs every window of the suite in its main states on a real X server, so that
layouts can be compared by eye before and after a change.

    tests/e2e/run_in_desktop.sh build/app tools/screenshots/window_tour.py OUT_DIR [dark]

Each picture is OUT_DIR/NN-name.png, the window alone. With "dark" the program runs under a
dark desktop palette, as a user's qt6ct theme sets it."""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Program, keys, type_text  # noqa: E402

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
count = 0


def desktop_theme():
    """The environment of a desktop whose qt6ct theme has a dark palette, or none."""
    if sys.argv[2:] != ["dark"]:
        return {}
    config = tempfile.mkdtemp(prefix="vizadivu-theme-")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
        settings.write("[Appearance]\ncustom_palette=true\nstyle=Fusion\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n")
    return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}


def shot(name, title):
    """Saves the visible window whose title matches `title`."""
    global count
    time.sleep(0.8)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    if not found:
        print("no window", title, "for", name)
        return
    count += 1
    path = os.path.join(out, "%02d-%s.png" % (count, name))
    subprocess.run(["import", "-window", found[-1], path], check=True)
    print(path)


program = Program(env=desktop_theme())
try:
    program.application()
    program.focus_window("VO電卓DX")
    shot("calc-small", "VO電卓DX")
    program.click("Command31")
    shot("calc-big", "VO電卓DX")
    program.click("Command31")
    keys("alt+h", "v")
    shot("version", "ﾊﾞｰｼﾞｮﾝ情報")
    keys("Escape")

    program.click("Command30")
    program.focus_window("数式/関数")
    shot("formula", "数式/関数")
    type_text("1/0")
    keys("Return")
    shot("formula-error", "数式/関数")
    program.click("Command38")
    shot("formula-help", "数式/関数")
    keys("Return")
    program.click("Toolbar1Button4")
    shot("formula-usage", "数式/関数")
    keys("Return")
    program.click("Command37")

    program.click("Command29")
    program.focus_window("日数計算")
    shot("date", "日数計算")
    type_text("20240101")
    keys("Return")
    shot("date-after-start", "日数計算")
    type_text("20240301")
    keys("Return")
    shot("date-after-both", "日数計算")
    keys("alt+t", "e")
    program.focus_window("営業日計算")
    type_text("20240426")
    keys("Return")
    type_text("R060507")
    keys("Return")
    shot("business-days", "営業日計算")
    program.click("CloseButton")
    program.focus_window("日数計算")
    program.click("Command3")

    program.click("Command33")
    program.focus_window("VO加算機")
    shot("tape", "VO加算機")
    program.click("Command4")
    shot("tape-notes", "VO加算機")
    program.click("Command5")
    program.click("Toolbar1Button3")
    shot("tape-print-panel", "VO加算機")
    program.click("Command7")
    program.click("Command3")

    program.click("Image2")
    program.focus_window("VOタイマー")
    shot("menu", "VOタイマー")
    program.click("Command1")
    shot("stopwatch", "ストップウォッチ")
    program.click("Option2")
    shot("stopwatch-large", "ストップウォッチ")
    program.click("Option1")
    shot("stopwatch-normal-again", "ストップウォッチ")
    program.click("Command6")
    program.click("Command3")
    shot("countdown", "カウントダウン")
    program.click("Option5")
    shot("countdown-large", "カウントダウン")
    program.click("Option4")
    program.click("Command5")
    program.click("Command2")
    shot("alarm", "お知らせアラーム")
    program.click("Command25")
    shot("alarm-large", "お知らせアラーム")
    program.click("Command26")
    program.focus_window("お知らせアラーム")
    soon = time.localtime(time.time() + 4)
    program.click("Text1")
    type_text(time.strftime("%H.%M.%S", soon))
    keys("Return")
    time.sleep(6)
    shot("alarm-ringing", "お知らせアラーム")
    program.click("Command1")
    keys("alt+s", "g")
    shot("sound-sources", "音源")
finally:
    program.close()
