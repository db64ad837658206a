"""Opens the date window from the main window's menu with real keys, enters a start and a
calculation date, presses "経過日数計算" with Enter and reads the day count, the full age and
the era texts back through the accessibility interface."""

from desktop import Program, keys, type_text

program = Program()
try:
    program.open_date_window()
    type_text("19990120")
    keys("Return")
    program.wait_text("Label3", "1999/01/20 ", window="HIZUKE")
    type_text("20240120")
    keys("Return")
    program.wait_text("Label4", "2024/01/20 ", window="HIZUKE")
    # The focus is on "経過日数計算" now, and Enter presses it.
    keys("Return")

    program.wait_text("Label8", "9131 ", window="HIZUKE")
    program.wait_text("Label16", "25", window="HIZUKE")
    program.wait_text("Label5", "平成 11年01月20日", window="HIZUKE")
    program.wait_text("Label6", "令和 06年01月20日", window="HIZUKE")
    program.wait_text("Label10", "水曜日", window="HIZUKE")
    program.wait_text("Label11", "土曜日", window="HIZUKE")
    print("date window: 9131 days, age 25, 平成 11 to 令和 06")
finally:
    program.close()
