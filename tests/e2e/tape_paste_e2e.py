"""Copies a column of five amounts with xclip, pastes it into the adding machine with real
keys, confirms the offered rows, checks the total, copies the tape back out, and exports it
as CSV through the real save dialog: the file is checked byte for byte and read back with
the csv module as a spreadsheet would read it."""

import csv
import io
import time

from desktop import Program, clipboard, keys, set_clipboard, type_text

WINDOW = "KASAN"
COLUMN = "1,280\n¥3,480\n▲250\n12.5\n(100)\n"
EXPECTED_CSV = ("\ufeffNo,金額,累計,税率\r\n"
                "1,1280,1280,10%\r\n"
                "2,3480,4760,10%\r\n"
                "3,-250,4510,10%\r\n"
                "4,12.5,4522.5,10%\r\n"
                "5,-100,4422.5,10%\r\n"
                "合計,4422.5,5件\r\n").encode("utf-8")
EXPECTED_COPY = ("1\t1280\t1280\n2\t3480\t4760\n3\t-250\t4510\n4\t12.5\t4522.5\n"
                 "5\t-100\t4422.5\n合計\t4422.5\t5件\n")

program = Program()
try:
    program.open_adding_machine()

    set_clipboard(COLUMN)
    keys("ctrl+v")
    program.focus_window("Check")
    keys("Return")
    program.wait_text("Label2", "4,422.5 ", window=WINDOW)
    program.wait_text("Label5", "5 ", window=WINDOW)
    program.wait_text("Text1", "", window=WINDOW)

    program.click("Text1", window=WINDOW)
    keys("alt+e", "c")
    deadline = time.time() + 10
    while clipboard() != EXPECTED_COPY:
        if time.time() > deadline:
            raise AssertionError("the tape did not reach the clipboard: %r" % clipboard())
        time.sleep(0.2)

    keys("alt+f", "e")
    program.focus_window("CSV形式で保存")
    type_text("KASAN")
    keys("Return")
    exported = program.wait_for_file("KASAN.csv")
    assert exported == EXPECTED_CSV, exported

    rows = list(csv.reader(io.StringIO(exported.decode("utf-8-sig"), newline="")))
    assert rows[0] == ["No", "金額", "累計", "税率"], rows[0]
    amounts = [float(row[1]) for row in rows[1:-1]]
    assert amounts == [1280, 3480, -250, 12.5, -100], amounts
    assert float(rows[-1][1]) == sum(amounts) == 4422.5, rows[-1]

    # The pasted rows were never saved as a tape: ending asks, and いいえ lets them go.
    program.click("Command1", window=WINDOW)
    program.focus_window("Check")
    keys("Tab", "Return")
    assert program.wait_for_exit() == 0
    print("adding machine: pasted a five-line column, copied the tape, exported KASAN.csv")
finally:
    program.close()
