"""Works the pricing keys (原価・売価・粗利率) as a user does: by their shortcuts, through the
利益計算 menu opened with Alt+P, and with the mouse; steps the selectors by their shortcuts,
and reads the display, the indicator and the roll through the accessibility tree."""

import time

import pyatspi

from desktop import Program, keys, type_text, xdotool

EXPECTED_ROLL = ["1,200 原価", "2,000 売価", "40 粗利率", "800 粗利"]


def shows(program, number, name):
    program.wait_text("Label1", number)
    program.wait_text("Label12", name)


def price_for_margin(program, selling_price, gross_profit):
    """1000 原価 30 粗利率 by the shortcuts, then 粗利率 again for the gross profit."""
    type_text("1000")
    keys("ctrl+g")
    shows(program, "1,000.", "原価")
    type_text("30")
    keys("ctrl+r")
    shows(program, selling_price, "売価")
    keys("ctrl+r")
    shows(program, gross_profit, "粗利")


def menu_item(program, caption, timeout=10):
    """The menu item or menu-bar title whose caption (its & marks dropped) starts with
    `caption`, once it is on the screen."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = pyatspi.utils.findDescendant(
            program.application(),
            lambda node: node.getRoleName() in ("menu", "menu item")
            and node.name.replace("&", "").startswith(caption)
            and node.getState().contains(pyatspi.STATE_SHOWING))
        if found is not None:
            return found
        time.sleep(0.2)
    raise AssertionError("no menu item " + caption + " on the screen")


def click_menu_item(program, caption):
    extents = menu_item(program, caption).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2))
    xdotool("click", "1")
    time.sleep(0.3)


program = Program()
try:
    program.focus_window("VO電卓DX")
    program.wait_text("Label1", "0.")

    # By the shortcuts, at F: the selling price for a 30 % margin, then the gross profit.
    price_for_margin(program, "1,428.571428571", "428.571428571")

    # Escape is C: it empties the held quantities, so 売価 then 粗利率 seek the cost.
    # The menu by keyboard: Alt+P, then each item's letter.
    keys("Escape")
    program.wait_text("Label1", "0.")
    type_text("2000")
    keys("alt+p", "s")
    shows(program, "2,000.", "売価")
    type_text("25")
    keys("alt+p", "m")
    shows(program, "1,500.", "原価")

    # The selectors by their shortcuts: six steps right from F to 0 places, then ↓.
    keys("Escape", *["ctrl+bracketright"] * 6, "ctrl+backslash")
    price_for_margin(program, "1,428.", "428.")

    # With the mouse: the menu title, then 原価; the margin of a sale at 2,000.
    keys("Escape")
    type_text("1200")
    click_menu_item(program, "利益計算")
    click_menu_item(program, "原価")
    shows(program, "1,200.", "原価")
    type_text("2000")
    keys("ctrl+b")
    shows(program, "40.", "粗利率")
    keys("ctrl+b")
    shows(program, "800.", "粗利")

    keys("ctrl+l")
    program.focus_window("計算の記録")
    roll = program.find("List1", "KIROKU")
    lines = [roll.getChildAtIndex(i).name for i in range(roll.childCount)]
    assert lines[-4:] == EXPECTED_ROLL, "the roll ends with %r" % lines[-4:]
    print("pricing: shortcuts, Alt+P, mouse and selector keys gave 1,428.571428571, "
          "1,500, 1,428 and 40; the roll holds the four lines")
finally:
    program.close()
