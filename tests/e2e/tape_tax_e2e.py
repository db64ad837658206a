"""Types a receipt with 10 %, 8 % and untaxed rows through real keys (F3 and F4 choose the
class of the rows that follow), shows the tally by tax rate with Ctrl+T, copies it with
Ctrl+Shift+T and reads it from the real clipboard; then ends the program: the question
about the unsaved tape is first cancelled (the window stays), then answered with はい and
the tape saved with its classes through the real save dialog."""

import time

from desktop import Program, clipboard, keys, type_text

WINDOW = "KASAN"
EXPECTED_TALLY = ("10%\t1000\t100\t1000\t1100\n"
                  "8%\t800\t64\t800\t864\n"
                  "対象外\t200\t0\t200\t200\n"
                  "合計\t2000\t164\t2000\t2164\n")
EXPECTED_FILE = ("4,2000,1\r\n1000\r\n500\r\n300\r\n200\r\n"
                 "\"税率別\",0,0\r\n10\r\n8\r\n8\r\n0\r\n")

program = Program()
try:
    program.open_adding_machine()

    type_text("1000")
    keys("Return")
    keys("F3")
    type_text("500")
    keys("Return")
    type_text("300")
    keys("Return")
    keys("F4")
    type_text("200")
    keys("Return")
    program.wait_text("Label5", "4 ", window=WINDOW)

    keys("ctrl+t")
    program.wait_text("Tally3_4", "2,164.", window=WINDOW)
    keys("ctrl+shift+t")
    deadline = time.time() + 10
    while clipboard() != EXPECTED_TALLY:
        if time.time() > deadline:
            raise AssertionError("the tally did not reach the clipboard: %r" % clipboard())
        time.sleep(0.2)

    program.click("Command1", window=WINDOW)
    program.focus_window("Check")
    keys("Escape")
    program.wait_text("Label5", "4 ", window=WINDOW)

    program.click("Command1", window=WINDOW)
    program.focus_window("Check")
    keys("Return")
    program.focus_window("名前を付けて保存")
    type_text("TAX.KSN")
    keys("Return")
    saved = program.wait_for_file("TAX.KSN")
    assert saved.decode("cp932") == EXPECTED_FILE, saved
    assert program.wait_for_exit() == 0
    print("adding machine: tallied 10 %, 8 % and untaxed rows, copied the tally, saved TAX.KSN")
finally:
    program.close()
