#pragma once

#include <optional>
#include <string>

namespace vizadivu {

// The pricing keys of a business calculator: 原価 (cost), 売価 (selling price) and 粗利率
// (gross margin, in percent of the selling price). Given any two, the third follows.
enum class PricingQuantity { Cost, Sell, Margin };

// The quantity's name, shown in the indicator and on the roll.
const char* pricingName(PricingQuantity quantity);
// The name of the gross profit, selling price minus cost.
inline constexpr const char* kGrossProfitName = "粗利";

// A quantity a key was given: its value and the number as the display showed it.
struct PricingGiven {
    PricingQuantity quantity = PricingQuantity::Cost;
    double value = 0;
    std::string shown;
};

// The quantity two different given ones leave.
PricingQuantity soughtQuantity(PricingQuantity first, PricingQuantity second);

// The sought quantity's figure, unrounded: selling price = cost ÷ (1 − margin ÷ 100),
// cost = selling price × (1 − margin ÷ 100), margin = (selling price − cost) ÷ selling
// price × 100. Nothing for a margin of 100 or more when the selling price is sought, or a
// selling price of 0 when the margin is sought.
std::optional<double> soughtFigure(const PricingGiven& first, const PricingGiven& second);

// Selling price minus cost, of the two given quantities and the computed one.
double grossProfit(const PricingGiven& first, const PricingGiven& second, double computed);

// What the pricing keys remember between presses: the quantity held (at most one, as a
// second, different one completes the three and empties it), and the figure a key
// computed with its gross profit, which that key's next press alternates.
class PricingKeys {
  public:
    // Holds the given quantity and returns nothing while it is the first (or the held one
    // given again); a second, different quantity empties what is held and returns the
    // first, to compute the third from the two.
    std::optional<PricingGiven> give(PricingGiven given);

    // The figure the key computed, shown first, and the profit its next press shows.
    void computed(PricingQuantity key, PricingQuantity sought, double figure, double profit);
    // True when the key's press at once would alternate the figure it computed.
    bool alternates(PricingQuantity key) const;
    // Switches between the computed figure and the profit; returns the one now shown.
    double alternate();
    bool showingProfit() const { return showingProfit_; }
    PricingQuantity sought() const { return sought_; }

    // "C" and "CA": nothing held, nothing to alternate.
    void clear();

  private:
    std::optional<PricingGiven> held_;
    std::optional<PricingQuantity> computedBy_;
    PricingQuantity sought_ = PricingQuantity::Cost;
    double figure_ = 0;
    double profit_ = 0;
    bool showingProfit_ = false;
};

} // namespace vizadivu
