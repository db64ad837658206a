"""Types calculations with real X key events on the keyboard layout named by the argument
("us" or "jp"), where "*", "+", "%" and "=" sit on shifted keys, some of them on the digit
row, and reads the display back after each line. Shifted digit-row keys that produce other
characters still enter their digit, by the key's place: "(" is Shift+9 on a US keyboard and
Shift+8 on a Japanese one."""

import subprocess
import sys

from desktop import Program, keys, type_text

LAYOUTS = {
    "us": (["-model", "pc105", "-layout", "us"], "49."),
    "jp": (["-model", "jp106", "-layout", "jp"], "48."),
}
layout = sys.argv[1]
options, four_paren = LAYOUTS[layout]
subprocess.run(["setxkbmap", *options], check=True)
query = subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True).stdout
assert "layout:     %s" % layout in query, query

TYPED = [
    ("1234*5=", "6,170."),
    ("100+5%", "105."),
    ("84/4=", "21."),
    ("9-12=", "-3."),
    ("2*3==", "12."),
    ("200*15%", "30."),
    ("4(", four_paren),
    ("1!2", "112."),
]
KEYPAD = [
    (["KP_1", "KP_2", "KP_3", "KP_4", "KP_Multiply", "KP_5", "KP_Enter"], "6,170."),
    (["KP_8", "KP_4", "KP_Divide", "KP_4", "KP_Enter"], "21."),
    (["KP_9", "KP_Subtract", "KP_1", "KP_2", "KP_Enter"], "-3."),
    (["KP_1", "KP_Add", "KP_Decimal", "KP_5", "KP_Enter"], "1.5"),
]

program = Program()
try:
    program.focus_window("VO電卓DX")
    program.wait_text("Label1", "0.")
    for typed, shown in TYPED:
        keys("Delete")
        program.wait_text("Label1", "0.")
        type_text(typed)
        program.wait_text("Label1", shown)
    keys("Num_Lock")
    for pressed, shown in KEYPAD:
        keys("Delete")
        program.wait_text("Label1", "0.")
        keys(*pressed)
        program.wait_text("Label1", shown)
    print("typed operators on the %s layout: %d lines and %d keypad lines right"
          % (layout, len(TYPED), len(KEYPAD)))
finally:
    program.close()
