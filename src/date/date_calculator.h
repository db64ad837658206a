#pragma once

#include "common/civil_date.h"
#include "common/ports/clock_port.h"
#include "date/date_details.h"
#include "date/date_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// The two entry boxes: Text1 holds the start date, Text2 the calculation date.
enum class DateSide { Start, Calc };
// Where the focus goes after an action; Stay keeps it where it is.
enum class DateFocus { Stay, Text1, Text2, Command1, Command2, Command5 };

// The values the date window holds. "Unset" (nullopt) differs from 0 only for the today
// rule; every clearing stores 0.
struct HeldDates {
    std::string startDate;
    std::string calcDate;
    std::optional<double> startNum;
    std::optional<double> calcNum;
    std::optional<double> dayCount;
};

// Everything the window shows besides the entry boxes.
struct DateScreen {
    SideDisplay start;
    SideDisplay calc;
    std::string dayCount;
    std::string age;
};

// The result of one action: at most one date warning, and the focus afterwards.
struct DateOutcome {
    std::optional<std::string> warning;
    DateFocus focus = DateFocus::Stay;
};

// The date calculator's rules: confirming a start or calculation date, elapsed and added
// days, the day-count entry and the reset. The entry box is always emptied afterwards.
class DateCalculator {
  public:
    explicit DateCalculator(const ClockPort& clock, HeldDates held = {});

    // Full-width digits, as an input method types them, count as digits in every entry.
    DateOutcome confirm(DateSide side, ConfirmKey key, std::string_view text);
    DateOutcome calculateElapsedDays();
    DateOutcome calculateAddedDays();
    DateOutcome enterDayCount(std::string_view text);
    DateOutcome reset();
    // ETO and ETO2: every zodiac picture hidden.
    void hidePictures();

    const HeldDates& held() const { return held_; }
    const DateScreen& screen() const { return screen_; }

  private:
    struct Slot {
        std::string& date;
        std::optional<double>& number;
        SideDisplay& display;
    };
    Slot slot(DateSide side);

    DateOutcome applyTodayRule();
    DateOutcome clearSide(DateSide side);
    DateOutcome confirmComposed(DateSide side, const ComposedDate& composed);
    DateOutcome accept(DateSide side, const ComposedDate& composed);
    void show(DateSide side, const CivilDate& date, double number);
    void showAge();
    std::optional<CivilDate> heldDate(DateSide side);

    const ClockPort& clock_;
    HeldDates held_;
    DateScreen screen_;
};

} // namespace vizadivu
