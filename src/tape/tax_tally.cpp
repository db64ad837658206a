/*
 * Tallies tape rows per tax class in exact millionths of a yen. scaled turns each double into the
 * ScaledAmount of what was typed, and tallyByTaxRate sums these per class. classLine then works
 * out each class's tax once on its total through roundedYen. scaledAmountText and tallyAsTabText
 * turn the figures back into text for the panel, the printout and the clipboard.
 */
#include "tape/tax_tally.h"

#include <charconv>
#include <cmath>

namespace vizadivu {
namespace {

constexpr ScaledAmount kScale = 1'000'000;
// Beyond this a thousand rows times a rate could leave the 128 bits.
constexpr double kLargestTallied = 1e26;

// What people typed: the shortest decimal that reads back as the double, taken to six places
// (half away from zero, as the tape shows it).
ScaledAmount scaled(double amount) {
    char buffer[64];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // double, such as "1.005" or "1e+22".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, amount);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view digits = text.substr(exponentAt + 1);
        // from_chars does not take a leading '+', so it is skipped.
        std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0),
                        digits.data() + digits.size(), exponent);
    }
    ScaledAmount digits = 0;
    bool inFraction = false;
    for (char c : text.substr(0, exponentAt)) {
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            // Each fraction digit lowers the power of ten: "1.005" gives digits 1005 and exponent
            // -3, and the shift of 3 below makes 1,005,000 millionths.
            exponent -= inFraction ? 1 : 0;
        }
    }
    // digits × 10^exponent, in millionths.
    int shift = exponent + kScaledPlaces;
    for (; shift > 0; --shift) {
        digits *= 10;
    }
    ScaledAmount dropped = 0;
    for (; shift < 0; ++shift) {
        dropped = digits % 10;
        digits /= 10;
    }
    // After the loop, dropped holds the first digit past the sixth place, and only it decides:
    // "5e-07" has shift -1, drops 5 and rounds up to 1 millionth. The sign is applied afterwards,
    // so this is half away from zero.
    if (dropped >= 5) {
        ++digits;
    }
    return std::signbit(amount) ? -digits : digits;
}

// numerator ÷ denominator (denominator > 0) in whole yen, rounded as chosen; a negative tax
// (a class that is a refund) rounds its size the same way.
ScaledAmount roundedYen(ScaledAmount numerator, ScaledAmount denominator, TaxRounding rounding) {
    const bool negative = numerator < 0;
    const ScaledAmount size = negative ? -numerator : numerator;
    // Worked: 1,005 yen at 10 % is 1,005,000,000 × 10 over 100. The unit is 100,000,000, leaving
    // 100 yen and a rest of 50,000,000, which Half rounds up to 101; the yen are scaled back to
    // millionths.
    const ScaledAmount unit = denominator * kScale;
    ScaledAmount yen = size / unit;
    const ScaledAmount rest = size % unit;
    if ((rounding == TaxRounding::Up && rest > 0) ||
        (rounding == TaxRounding::Half && 2 * rest >= unit)) {
        ++yen;
    }
    return (negative ? -yen : yen) * kScale;
}

TallyLine classLine(TaxClass taxClass, ScaledAmount total, TaxChoices choices) {
    const int rate = taxRatePercent(taxClass);
    // The total starts in every figure. Excluded keeps it as the amount without tax and adds the
    // tax on top, while Included keeps it as the amount with tax and takes the tax out. A rate of
    // 0 gives a tax of 0 either way.
    TallyLine line{taxClass, total, 0, total, total};
    if (choices.inclusion == TaxInclusion::Excluded) {
        line.tax = roundedYen(total * rate, 100, choices.rounding);
        line.withTax = total + line.tax;
    } else {
        line.tax = roundedYen(total * rate, 100 + rate, choices.rounding);
        line.withoutTax = total - line.tax;
    }
    return line;
}

std::string grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

} // namespace

std::optional<TaxTally> tallyByTaxRate(const std::vector<TaxedRow>& rows, TaxChoices choices) {
    ScaledAmount totals[kTaxClasses.size()] = {};
    bool present[kTaxClasses.size()] = {};
    for (const TaxedRow& row : rows) {
        // The negated less-than makes a NaN fail as well, and the whole tally is given up.
        if (!(std::fabs(row.amount) < kLargestTallied)) {
            return std::nullopt;
        }
        const auto index = static_cast<std::size_t>(row.taxClass);
        totals[index] += scaled(row.amount);
        present[index] = true;
    }
    TaxTally tally;
    for (TaxClass taxClass : kTaxClasses) {
        const auto index = static_cast<std::size_t>(taxClass);
        if (!present[index]) {
            continue;
        }
        const TallyLine line = classLine(taxClass, totals[index], choices);
        tally.classes.push_back(line);
        tally.sum.total += line.total;
        tally.sum.tax += line.tax;
        tally.sum.withoutTax += line.withoutTax;
        tally.sum.withTax += line.withTax;
    }
    return tally;
}

std::string scaledAmountText(ScaledAmount amount, bool groupedDigits) {
    const bool negative = amount < 0;
    ScaledAmount size = negative ? -amount : amount;
    std::string fraction;
    ScaledAmount fractionPart = size % kScale;
    for (int place = 0; place < kScaledPlaces; ++place) {
        fraction.insert(fraction.begin(),
                        static_cast<char>('0' + static_cast<int>(fractionPart % 10)));
        fractionPart /= 10;
    }
    // When all six places are zero, find_last_not_of gives npos, and npos + 1 wraps to 0, emptying
    // the fraction.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string integer;
    ScaledAmount integerPart = size / kScale;
    do {
        integer.insert(integer.begin(),
                       static_cast<char>('0' + static_cast<int>(integerPart % 10)));
        integerPart /= 10;
    } while (integerPart > 0);
    std::string text = negative ? "-" : "";
    if (groupedDigits) {
        // The grouped form keeps the point even with no fraction, as "1,234."; 500,000 millionths
        // gives "0.5" in both forms.
        return text + grouped(integer) + "." + fraction;
    }
    return text + integer + (fraction.empty() ? "" : "." + fraction);
}

std::string tallyLineName(const TallyLine& line) {
    return line.taxClass ? std::string(taxClassName(*line.taxClass)) : std::string("合計");
}

std::string tallyAsTabText(const TaxTally& tally, bool groupedDigits) {
    std::string text;
    const auto addLine = [&](const TallyLine& line) {
        text += tallyLineName(line);
        for (ScaledAmount figure : {line.total, line.tax, line.withoutTax, line.withTax}) {
            text += '\t' + scaledAmountText(figure, groupedDigits);
        }
        text += '\n';
    };
    for (const TallyLine& line : tally.classes) {
        addLine(line);
    }
    addLine(tally.sum);
    return text;
}

} // namespace vizadivu
