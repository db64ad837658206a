#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vizadivu {

// The consumption-tax class of a tape row: the standard 10 %, the reduced 8 % (food and
// newspapers) or no tax at all (対象外: stamps, fees, gift cards).
enum class TaxClass { Standard, Reduced, Exempt };

struct TaxClassInfo {
    TaxClass taxClass;
    int ratePercent;
    std::string_view name;
    // Beside a row's amount: none for 10 %, so a tape used as always looks as always; "※"
    // for the reduced rate, as Japanese receipts mark it; "非" for no tax.
    std::string_view mark;
};

// The classes in the order every tally lists them.
inline constexpr std::array<TaxClassInfo, 3> kTaxClassInfo = {{
    {TaxClass::Standard, 10, "10%", ""},
    {TaxClass::Reduced, 8, "8%", "※"},
    {TaxClass::Exempt, 0, "対象外", "非"},
}};
inline constexpr std::array<TaxClass, 3> kTaxClasses = {TaxClass::Standard, TaxClass::Reduced,
                                                        TaxClass::Exempt};

inline constexpr const TaxClassInfo& taxClassInfo(TaxClass taxClass) {
    return kTaxClassInfo[static_cast<std::size_t>(taxClass)];
}
inline constexpr int taxRatePercent(TaxClass taxClass) {
    return taxClassInfo(taxClass).ratePercent;
}
inline constexpr std::string_view taxClassName(TaxClass taxClass) {
    return taxClassInfo(taxClass).name;
}
inline constexpr std::string_view taxClassMark(TaxClass taxClass) {
    return taxClassInfo(taxClass).mark;
}

// The class of a rate as files and the probe write it: 10, 8 or 0.
inline std::optional<TaxClass> taxClassOfRate(double percent) {
    for (const TaxClassInfo& info : kTaxClassInfo) {
        if (info.ratePercent == percent) {
            return info.taxClass;
        }
    }
    return std::nullopt;
}

} // namespace vizadivu
