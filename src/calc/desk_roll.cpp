/*
 * Keeps the paper roll as a deque capped at kLineLimit lines, fed one press's figures at a time,
 * and renders lines for the screen or for copying. endSerial_ counts every push and never drops on
 * a clear or a trim, so firstSerial can derive the oldest kept line's serial.
 */
#include "calc/desk_roll.h"

#include <algorithm>

namespace vizadivu {
namespace {

constexpr const char* kDividerText = "----";

} // namespace

void DeskRoll::add(const std::vector<DeskFigure>& figures) {
    for (const DeskFigure& figure : figures) {
        // The check is against the line last pushed, so a run of dividers within one press also
        // collapses to one.
        const bool dividerAfterDivider =
            figure.kind == DeskFigure::Kind::Divider &&
            (lines_.empty() || lines_.back().kind == DeskFigure::Kind::Divider);
        if (!dividerAfterDivider) {
            push(figure);
        }
    }
}

void DeskRoll::push(const DeskFigure& figure) {
    lines_.push_back(figure);
    ++endSerial_;
    // For example, the 1001st line makes the size 1001 and drops the oldest, leaving 1000. Since
    // endSerial_ already rose, firstSerial moves up by one.
    if (lines_.size() > kLineLimit) {
        lines_.pop_front();
    }
}

void DeskRoll::clear() {
    lines_.clear();
    ++clearCount_;
}

std::string DeskRoll::shownText(const DeskFigure& figure) {
    if (figure.kind == DeskFigure::Kind::Divider) {
        return kDividerText;
    }
    return figure.number + ' ' + figure.mark;
}

std::string DeskRoll::copiedText(const DeskFigure& figure) {
    if (figure.kind == DeskFigure::Kind::Divider) {
        return kDividerText;
    }
    std::string number = figure.number;
    // Grouping commas go so that a spreadsheet reads a value: "1,234" becomes "1234".
    std::erase(number, ',');
    return number + '\t' + figure.mark;
}

std::string DeskRoll::copyText(const std::vector<std::size_t>& indexes) const {
    std::string text;
    const auto append = [&](std::size_t index) {
        // Indexes past the end are skipped.
        if (index < lines_.size()) {
            text += copiedText(lines_[index]) + '\n';
        }
    };
    if (indexes.empty()) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            append(i);
        }
    } else {
        // Sorted so that lines come out in roll order. Duplicate indexes stay and copy their line
        // twice.
        std::vector<std::size_t> sorted = indexes;
        std::sort(sorted.begin(), sorted.end());
        std::for_each(sorted.begin(), sorted.end(), append);
    }
    return text;
}

} // namespace vizadivu
