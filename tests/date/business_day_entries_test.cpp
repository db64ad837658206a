/*
 * Tests the business-day calculator's entry readers, its text output and its year-end setting
 * file. readDateEntry takes eight digits, ASCII or full width, or an uppercase R, H or S with six
 * digits, and returns a date or the message to show. readBusinessDayCount takes a nonzero whole
 * count. The formatters give holiday lines, a period summary and a date with its weekday. The
 * year-end flag lives in its own record file, and a damaged one is set aside as an unreadable
 * file.
 */
#include "date/business_day_entries.h"
#include "date/date_entry.h"
#include "date/year_end_setting.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace vizadivu {
namespace {

TEST(BusinessDayEntries, DatesAreReadAsTheDateCalculatorReadsThem) {
    const struct {
        std::string_view typed;
        // Holds either the date read or the exact message shown for the entry.
        std::variant<CivilDate, std::string_view> read;
    } cases[] = {
        {"20250507", CivilDate{2025, 5, 7}},
        {"２０２５０５０６", CivilDate{2025, 5, 6}},
        {"R070507", CivilDate{2025, 5, 7}},
        {"H310430", CivilDate{2019, 4, 30}},
        {"S640107", CivilDate{1989, 1, 7}},
        {"r070507", "８ｹﾀで！　例：19990120"},
        {"R010430", "令和はR010501からです！　例：R010520"},
        {"H310501", "平成はH310430までです！　例：R110120"},
        {"R0705", "R+６ｹﾀで！　例：R010520"},
        {"20251301", "月不正！"},
        {"20250132", "日不正！"},
        {"19001231", "計算範囲外！"},
        {"20230229", "該当日はありません！"},
        {"R070231", "該当日はありません！"},
        {"", "８ｹﾀで！　例：19990120"},
    };
    for (const auto& c : cases) {
        // Equality of the variants checks both which alternative is held and its value.
        EXPECT_EQ(readDateEntry(c.typed), c.read) << c.typed;
    }
}

TEST(BusinessDayEntries, CountsAreWholeNumbersOtherThanZero) {
    const struct {
        std::string_view typed;
        // Text after the number, such as the unit, is ignored. Zero, empty, non-numeric and
        // fractional entries all give the same message, and 1e12 comes back as 10000000.
        std::variant<std::int64_t, std::string_view> read;
    } cases[] = {
        {"10", std::int64_t{10}},          {"-10", std::int64_t{-10}},
        {"１０", std::int64_t{10}},        {"25000営業日", std::int64_t{25000}},
        {"1e12", std::int64_t{10000000}},  {"0", kZeroBusinessDaysMessage},
        {"", kZeroBusinessDaysMessage},    {"abc", kZeroBusinessDaysMessage},
        {"1.5", kZeroBusinessDaysMessage},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readBusinessDayCount(c.typed), c.read) << c.typed;
    }
}

TEST(BusinessDayEntries, HolidaysCopyAsTabSeparatedLines) {
    // Dereferenced without a check, relying on 2021 being a year holidaysOfYear covers.
    const std::vector<Holiday> holidays = *holidaysOfYear(2021);
    const std::string text = holidaysAsTabSeparated(holidays);
    EXPECT_TRUE(text.starts_with("2021/01/01\t金曜日\t元日\n2021/01/11\t月曜日\t成人の日\n"));
    EXPECT_NE(text.find("2021/08/09\t月曜日\t振替休日\n"), std::string::npos);
    // One line per holiday, each ending in a newline, so the newline count equals the holiday
    // count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(holidays.size()));
    // The three numbers are business days, calendar days and holidays, in that order.
    EXPECT_EQ(periodSummary({3, 7, 4}), "営業日 3日（暦日 7日・休日 4日）");
    EXPECT_EQ(dateWithWeekday({2025, 5, 7}), "2025/05/07 水曜日");
}

// The files in the folder whose names start with prefix, with their contents.
std::vector<std::string> filesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
    // Returns contents only, in directory order; the tests expect at most one match, so order does
    // not matter.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::ifstream in(entry.path(), std::ios::binary);
            found.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    return found;
}

TEST(YearEndSetting, KeptInItsOwnFileAndADamagedOneIsSetAside) {
    TempFolder folder;
    FakeClock clock;
    // A fixed clock gives set-aside copies a known stamp; 9 * 3'600'000 ms is 09:00.
    clock.set({2025, 5, 7}, 9 * 3'600'000);
    const std::filesystem::path file = folder.path() / kYearEndSettingFile;
    // A missing file means the year-end flag is off, and it is not an error.
    EXPECT_EQ(readYearEndSetting(file, clock).status, ReadStatus::Missing);
    EXPECT_FALSE(readYearEndSetting(file, clock).yearEndOff);

    ASSERT_TRUE(writeYearEndSetting(file, true));
    EXPECT_TRUE(readYearEndSetting(file, clock).yearEndOff);
    EXPECT_EQ(readYearEndSetting(file, clock).status, ReadStatus::Ok);
    ASSERT_TRUE(writeYearEndSetting(file, false));
    EXPECT_FALSE(readYearEndSetting(file, clock).yearEndOff);

    // Each damaged form breaks one rule of onlyNumber or the 0/1 flag: a value of 2, a quoted
    // field, two fields, two records, and no record at all.
    for (const char* damaged : {"2\r\n", "\"1\"\r\n", "1,1\r\n", "1\r\n0\r\n", ""}) {
        // Clearing the folder each round leaves exactly one set-aside copy, whose bytes must equal
        // the damaged text.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        std::ofstream(file, std::ios::binary) << damaged;
        const StoredYearEnd stored = readYearEndSetting(file, clock);
        EXPECT_EQ(stored.status, ReadStatus::Failed) << damaged;
        EXPECT_FALSE(stored.yearEndOff) << damaged;
        EXPECT_FALSE(stored.notice.empty()) << damaged;
        EXPECT_FALSE(std::filesystem::exists(file)) << damaged;
        EXPECT_EQ(filesStartingWith(folder.path(), "EIGYOBI.DAT.unreadable-"),
                  std::vector<std::string>{damaged});
    }
    // A write into a folder that does not exist fails.
    EXPECT_FALSE(writeYearEndSetting(folder.path() / "missing" / kYearEndSettingFile, true));
}

} // namespace
} // namespace vizadivu
