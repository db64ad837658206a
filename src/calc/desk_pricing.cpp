/*
 * Solves the cost, selling price and margin triangle of the pricing keys and keeps their state
 * between presses. soughtQuantity picks the quantity the two given ones leave, soughtFigure
 * computes it from a scratch PricingFigures whose unfilled slot stays 0, and grossProfit fills
 * that slot with the result. PricingKeys::give collects two different quantities, computed records
 * the result, and alternate flips between it and its profit until the next give or clear.
 */
#include "calc/desk_pricing.h"

#include "calc/desk_rounding.h"

namespace vizadivu {

const char* pricingName(PricingQuantity quantity) {
    switch (quantity) {
    case PricingQuantity::Cost:
        return "原価";
    case PricingQuantity::Sell:
        return "売価";
    default:
        return "粗利率";
    }
}

PricingQuantity soughtQuantity(PricingQuantity first, PricingQuantity second) {
    for (const PricingQuantity quantity :
         {PricingQuantity::Cost, PricingQuantity::Sell, PricingQuantity::Margin}) {
        // The first quantity in Cost, Sell, Margin order that was not given: Sell and Margin leave
        // Cost, while Cost given twice leaves Sell.
        if (quantity != first && quantity != second) {
            return quantity;
        }
    }
    return first;
}

namespace {

// The three quantities with the sought one filled in.
struct PricingFigures {
    double cost = 0;
    double sell = 0;
    double margin = 0;

    double& operator[](PricingQuantity quantity) {
        return quantity == PricingQuantity::Cost   ? cost
               : quantity == PricingQuantity::Sell ? sell
                                                   : margin;
    }
};

PricingFigures givenFigures(const PricingGiven& first, const PricingGiven& second) {
    PricingFigures figures;
    // If both name the same quantity, the second value overwrites the first.
    figures[first.quantity] = first.value;
    figures[second.quantity] = second.value;
    return figures;
}

} // namespace

std::optional<double> soughtFigure(const PricingGiven& first, const PricingGiven& second) {
    const PricingFigures f = givenFigures(first, second);
    switch (soughtQuantity(first.quantity, second.quantity)) {
    case PricingQuantity::Sell:
        // A margin of 100 makes the divisor zero and one above 100 makes it negative. For example,
        // cost 700 and margin 30 give 700 / 0.7 = 1000.
        if (f.margin >= 100) {
            return std::nullopt;
        }
        return f.cost / (1 - f.margin / 100);
    case PricingQuantity::Cost:
        // No guard is needed because there is no division: selling price 1000 and margin 30 give
        // 1000 × 0.7 = 700.
        return f.sell * (1 - f.margin / 100);
    default:
        if (f.sell == 0) {
            return std::nullopt;
        }
        // For example, selling price 1000 and cost 700 give 300 / 1000 × 100 = 30.
        return (f.sell - f.cost) / f.sell * 100;
    }
}

double grossProfit(const PricingGiven& first, const PricingGiven& second, double computed) {
    PricingFigures f = givenFigures(first, second);
    // The sought slot takes the computed figure, so the profit always has both a selling price and
    // a cost.
    f[soughtQuantity(first.quantity, second.quantity)] = computed;
    return shownDifference(f.sell, f.cost);
}

std::optional<PricingGiven> PricingKeys::give(PricingGiven given) {
    // Any newly given quantity ends the alternation of an earlier result.
    computedBy_.reset();
    if (!held_ || held_->quantity == given.quantity) {
        held_ = std::move(given);
        return std::nullopt;
    }
    std::optional<PricingGiven> first = std::move(held_);
    // A moved-from optional still holds a value, so it is reset to leave nothing held.
    held_.reset();
    return first;
}

void PricingKeys::computed(PricingQuantity key, PricingQuantity sought, double figure,
                           double profit) {
    computedBy_ = key;
    sought_ = sought;
    figure_ = figure;
    profit_ = profit;
    // A fresh result shows its figure first, so the first alternate shows the profit.
    showingProfit_ = false;
}

bool PricingKeys::alternates(PricingQuantity key) const {
    return computedBy_ == key;
}

double PricingKeys::alternate() {
    showingProfit_ = !showingProfit_;
    return showingProfit_ ? profit_ : figure_;
}

void PricingKeys::clear() {
    held_.reset();
    computedBy_.reset();
}

} // namespace vizadivu
