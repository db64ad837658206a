#pragma once

#include "tape/tax_class.h"

#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// Whether the tape's amounts include the tax (内税) or not (外税).
enum class TaxInclusion { Excluded, Included };
// How each class's tax is brought to whole yen: 切り捨て, 四捨五入, 切り上げ.
enum class TaxRounding { Cut, Half, Up };

// The two choices that hold for a whole tape.
struct TaxChoices {
    TaxInclusion inclusion = TaxInclusion::Excluded;
    TaxRounding rounding = TaxRounding::Cut;

    bool operator==(const TaxChoices&) const = default;
};

// An amount in millionths of a yen, exact: the tape shows six decimals at most, and the
// tax of a class must round exactly where binary floating point would not (1,005 × 10 ÷
// 100 is 100.5, never 100.49999…).
__extension__ typedef __int128 ScaledAmount;
inline constexpr int kScaledPlaces = 6;

struct TaxedRow {
    double amount = 0;
    TaxClass taxClass = TaxClass::Standard;
};

// One line of a tally: a class, or the sums over all classes.
struct TallyLine {
    std::optional<TaxClass> taxClass; // nothing for the sum line
    ScaledAmount total = 0;           // the rows as typed
    ScaledAmount tax = 0;
    ScaledAmount withoutTax = 0;
    ScaledAmount withTax = 0;
};

// An invoice checked by tax rate: a line for each class that has rows (10 %, 8 %, 対象外 in
// that order), then the sums. Each class's tax is computed once on its total, as the
// invoice rules require, never summed from the rows.
struct TaxTally {
    std::vector<TallyLine> classes;
    TallyLine sum;
};

// Nothing when an amount is too large to be tallied exactly (beyond 10^26 yen).
std::optional<TaxTally> tallyByTaxRate(const std::vector<TaxedRow>& rows, TaxChoices choices);

// The amount exactly as the tape's total shows it ("#,0.######": "1,234.", "0.5") or,
// without grouping and point, as a spreadsheet takes it ("1234", "0.5").
std::string scaledAmountText(ScaledAmount amount, bool grouped);

// "10%", "8%", "対象外" or "合計".
std::string tallyLineName(const TallyLine& line);

// The tally as lines of tab-separated cells (name, total, tax, without, with tax), grouped
// as the tape shows numbers or plain for spreadsheets; each line ends with a line feed.
std::string tallyAsTabText(const TaxTally& tally, bool grouped);

} // namespace vizadivu
