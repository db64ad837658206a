#pragma once

#include "calc/desk_figure.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vizadivu {

// The calculator's paper roll: the latest figures of the program run, oldest first. It
// outlives the calculator window, so a visit to another tool leaves it whole.
class DeskRoll {
  public:
    static constexpr std::size_t kLineLimit = 1000;

    // Adds the figures of one key press; the oldest lines fall off past the limit. A
    // divider is left out at the top of the roll and right after another one.
    void add(const std::vector<DeskFigure>& figures);
    void clear();

    std::size_t size() const { return lines_.size(); }
    const DeskFigure& line(std::size_t index) const { return lines_[index]; }
    // Serial numbers count every line ever added, so a viewer can tell which lines fell
    // off the top and which are new since it last looked.
    std::uint64_t firstSerial() const { return endSerial_ - lines_.size(); }
    std::uint64_t endSerial() const { return endSerial_; }
    // Grows with every clear, so a viewer knows to start over.
    std::uint64_t clearCount() const { return clearCount_; }

    // A line as the roll shows it: "1,234 +", "15 *", "----".
    static std::string shownText(const DeskFigure& figure);
    // A line for a spreadsheet: the number without grouping, a tab, the mark.
    static std::string copiedText(const DeskFigure& figure);
    // The given lines (all when empty) as copied text, one line each.
    std::string copyText(const std::vector<std::size_t>& indexes) const;

  private:
    void push(const DeskFigure& figure);

    std::deque<DeskFigure> lines_;
    std::uint64_t endSerial_ = 0;
    std::uint64_t clearCount_ = 0;
};

} // namespace vizadivu
