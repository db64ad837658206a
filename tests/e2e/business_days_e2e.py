"""Opens the business-day window from the date window's menu with real keys, counts a
period, reaches a business day before and after turning the year-end rule on, copies a
year's holidays, and reads every answer back from the clipboard; the date window shows a
holiday's name beside its date."""

from desktop import Program, clipboard, keys, type_text

program = Program()
try:
    program.open_date_window()
    type_text("20250113")
    keys("Return")
    program.wait_text("Holiday1", "起算：月曜日　成人の日", window="HIZUKE")
    keys("alt+t", "e")

    program.focus_window("営業日計算")
    program.find("FromDate", window="EIGYOBI")
    type_text("20250501")
    keys("Return")
    type_text("R070507")
    keys("Return")
    program.click("CopyPeriod", window="EIGYOBI")
    assert clipboard() == "営業日 3日（暦日 7日・休日 4日）", clipboard()

    program.click("StartDate", window="EIGYOBI")
    type_text("20241227")
    keys("Return")
    type_text("1")
    keys("Return")
    program.click("CopyReached", window="EIGYOBI")
    assert clipboard() == "2024/12/30 月曜日", clipboard()
    program.click("YearEndOff", window="EIGYOBI")
    program.click("CopyReached", window="EIGYOBI")
    assert clipboard() == "2025/01/06 月曜日", clipboard()
    assert program.read_file("EIGYOBI.DAT") == b"1\r\n", program.read_file("EIGYOBI.DAT")

    program.click("HolidayYear", window="EIGYOBI")
    keys("ctrl+a")
    type_text("2021")
    program.click("CopyHolidays", window="EIGYOBI")
    copied = clipboard()
    assert copied.startswith("2021/01/01\t金曜日\t元日\n"), copied
    assert "2021/08/09\t月曜日\t振替休日\n" in copied, copied
    print("business days: 3 of 7, year-end rule kept, 2021 holidays copied")
finally:
    program.close()
