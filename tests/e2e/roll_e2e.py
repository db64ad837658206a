"""Types a calculation and a tax key with real keys, opens the calculation roll by its
shortcut, reads its lines through the accessibility tree and through the real clipboard
(ｺﾋﾟｰ), then gives a line back to the calculator with Enter."""

import time

from desktop import Program, keys, clipboard

EXPECTED = ["12 +", "3 =", "15 *", "1,000 税抜", "100 税(10%)", "1,100 税込"]

program = Program()
try:
    program.focus_window("VO電卓DX")
    program.wait_text("Label1", "0.")
    keys("1", "2", "KP_Add", "3", "Return")
    program.wait_text("Label1", "15.")
    keys("1", "0", "0", "0", "ctrl+i")
    program.wait_text("Label1", "1,100.")
    program.wait_text("Label12", "税込")

    keys("ctrl+l")
    program.focus_window("計算の記録")
    roll = program.find("List1", "KIROKU")
    lines = [roll.getChildAtIndex(i).name for i in range(roll.childCount)]
    assert lines == EXPECTED, "the roll shows %r" % lines

    program.click("Command1", "KIROKU")
    time.sleep(0.5)
    copied = clipboard()
    assert copied == "12\t+\n3\t=\n15\t*\n1000\t税抜\n100\t税(10%)\n1100\t税込\n", copied

    # The keyboard reaches the lines: Tab back to the list, Home, Down twice, Enter.
    keys("shift+Tab", "Home", "Down", "Down", "Return")
    program.wait_text("Label1", "15.")
    print("roll: %d lines read, copied for a spreadsheet, a line given back" % len(lines))
finally:
    program.close()
