"""Opens the formula window from the main window, fills slots A and B with real keys and
clicks, evaluates a formula in slot C that uses both, and finds all three in DATT.DAT;
calculates from the slot list's edit field with Return, the keypad's Enter and a paste;
then ends the program with "終了"."""

from desktop import Program, keys, set_clipboard, type_text

WINDOW = "SUUSIKI"

program = Program()
try:
    program.wait_text("Label1", "0.", window="VIZadivu")
    program.click("Command30", window="VIZadivu")
    program.wait_text("Label2", "A:", window=WINDOW)
    program.click("Text2", window=WINDOW)

    type_text("58*3")
    keys("Return")
    program.wait_text("Label1", "174. ", window=WINDOW)

    # Slot B by the list's arrow key, its formula by the keypad and the variable buttons.
    program.click("Combo1", window=WINDOW)
    keys("Down")
    program.wait_text("Label2", "B: ", window=WINDOW)
    for button in ("Command33(0)", "Command21", "Command23", "Command29", "Command20",
                   "Command14"):
        program.click(button, window=WINDOW)
    program.click("Command1", window=WINDOW)
    program.wait_text("Label1", "154. ", window=WINDOW)

    program.click("Combo1", window=WINDOW)
    keys("Down")
    program.wait_text("Label2", "C: ", window=WINDOW)
    type_text("b*2-a")
    keys("Return")
    program.wait_text("Label1", "134. ", window=WINDOW)

    slots = program.read_file("DATT.DAT").split(b"\r\n")
    assert slots[:4] == [b'"A: 58*3"', b'"B: A/2+67"', b'"C: b*2-a"', b'"D: "'], slots
    assert len(slots) == 27 and slots[26] == b"", slots

    # The list's edit field calculates on Return, on the keypad's Enter and after a paste.
    program.click("Combo1", window=WINDOW)
    keys("ctrl+a")
    type_text("a+b")
    keys("Return")
    program.wait_text("Label1", "328. ", window=WINDOW)
    keys("ctrl+a")
    type_text("2^10")
    keys("KP_Enter")
    program.wait_text("Label1", "1,024. ", window=WINDOW)
    set_clipboard("7*6")
    keys("ctrl+a", "ctrl+v", "Return")
    program.wait_text("Label1", "42. ", window=WINDOW)
    assert program.read_file("DATT.DAT").split(b"\r\n")[2] == b'"C: 7*6"'

    program.click("Command2", window=WINDOW)
    assert program.wait_for_exit() == 0
    print("formula window: A=58*3, B=A/2+67, C=b*2-a gives 134 and DATT.DAT holds them")
finally:
    program.close()
