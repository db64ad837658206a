"""On a desktop with only Wayland the program starts and the calculator computes 12+34= in
its window, its keys pressed through the accessibility interface (no X server is there for
xdotool). The position saved in DIZOD.DAT cannot be honoured on Wayland, and it is kept
as it was for the next start on X11; everything else still works: the saved big layout is
used, the layout switch saves a whole settings record and OFF ends the program."""

import os
import time

from desktop import Program

SAVED = b"3000,2000,1,,,,\r\n"

program = Program(data_files={"DIZOD.DAT": SAVED})
try:
    program.wait_text("Label1", "0.", window="VIZadivu")
    for key in ("Command1", "Command2", "Command13", "Command3", "Command4", "Command14"):
        program.press(key, window="VIZadivu")
    program.wait_text("Label1", "46.", window="VIZadivu")

    # ▲/▼ switches from the saved big layout to the small one and saves the record.
    program.press("Command31", window="VIZadivu")
    deadline = time.time() + 10
    while True:
        fields = program.read_file("DIZOD.DAT").decode("ascii").rstrip("\r\n").split(",")
        if fields[2] == "0" or time.time() > deadline:
            break
        time.sleep(0.2)
    assert len(fields) == 7 and fields[2] == "0", fields
    assert fields[:2] == ["3000", "2000"], fields

    program.press("Command25", window="VIZadivu")
    assert program.wait_for_exit() == 0, "OFF did not end the program"
    after_off = program.read_file("DIZOD.DAT").decode("ascii").rstrip("\r\n").split(",")
    assert after_off[:3] == ["3000", "2000", "0"], after_off
    print("on Wayland: 12+34= gives 46., the layout switch saved %s, OFF ended it"
          % ",".join(fields))
finally:
    program.close()
