"""Opens the adding machine from the main window, types three amounts with real keys,
saves the tape through the real save dialog and checks the file's bytes; then clears the
tape, opens the file again through the real open dialog and ends the program."""

from desktop import Program, keys, type_text

WINDOW = "KASAN"

program = Program()
try:
    program.open_adding_machine()

    type_text("1000")
    keys("Return")
    keys("KP_2", "KP_5", "KP_0", "KP_Decimal", "KP_5", "KP_Enter")
    keys("minus", "1", "0", "asterisk", "2")
    program.wait_text("Label1", "-20.", window=WINDOW)
    keys("Return")
    program.wait_text("Label2", "1,230.5 ", window=WINDOW)
    program.wait_text("Label5", "3 ", window=WINDOW)

    program.click("Toolbar1Button2", window=WINDOW)
    program.focus_window("名前を付けて保存")
    type_text("TAPE.KSN")
    keys("Return")
    saved = program.wait_for_file("TAPE.KSN")
    assert saved == b"3,1230.5,1\r\n1000\r\n250.5\r\n-20\r\n", saved

    program.click("Text1", window=WINDOW)
    type_text("**")
    keys("Return")
    program.wait_text("Label4", "1,230.5 ", window=WINDOW)
    program.wait_text("Label6", "3 ", window=WINDOW)
    program.wait_text("Label5", "", window=WINDOW)

    program.click("Toolbar1Button1", window=WINDOW)
    program.focus_window("ﾌｧｲﾙを開く")
    type_text("TAPE.KSN")
    keys("Return")
    program.wait_text("Label5", "3 ", window=WINDOW)
    program.wait_text("Label2", "1,230.5 ", window=WINDOW)
    program.wait_text("Label4", "", window=WINDOW)

    program.click("Command1", window=WINDOW)
    assert program.wait_for_exit() == 0
    print("adding machine: typed three amounts, saved TAPE.KSN byte for byte, reopened it")
finally:
    program.close()
