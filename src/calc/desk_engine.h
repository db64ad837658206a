#pragma once

#include "calc/desk_display.h"
#include "calc/desk_figure.h"
#include "calc/desk_key.h"
#include "calc/desk_operator.h"
#include "calc/desk_pricing.h"
#include "calc/desk_shared_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizadivu {

// The desk calculator of the main window: entry, immediate-execution arithmetic with
// constant calculation, rounding, memory and grand total. It lives as long as its window;
// the values that outlive the window are in the DeskSharedState it is given.
class DeskEngine {
  public:
    explicit DeskEngine(DeskSharedState& shared);

    // The window's load: the counters and flags that start every window afresh, and the
    // two selectors at "F" and "5/4".
    void startUp();
    // The window becoming active: empties the entry and the memory, shows "0.".
    void becomeActive();

    void press(DeskKey key);
    // A number from outside the keypad (a paste, a tax result) typed into the entry: the
    // entry is replaced by the number's digits and point, pressed as keys so every entry
    // limit applies, and a negative number gets "+/-" after its digits. Nothing happens
    // while the error display stands, as with typed digits.
    void enterAsTyped(double value);
    // Decimal places: 0 "F", 1 to 6 for 5 down to 0 places. Takes effect at the next result.
    void setDecimalPlacesPosition(int position);
    // Rounding: 0 "5/4", 1 "↓".
    void setRoundingPosition(int position);

    int decimalPlacesPosition() const { return decimalPlacesPosition_; }
    int roundingPosition() const { return roundingPosition_; }
    const DeskDisplay& display() const { return state_.shown; }
    // Messages the last press raised for the window to show ("ゼロ割!").
    const std::vector<std::string>& messages() const { return messages_; }
    // The figures the last press took and gave, for the roll.
    const std::vector<DeskFigure>& figures() const { return figures_; }
    // True when the last press was refused with the system beep.
    bool beeped() const { return beeped_; }

  private:
    struct State {
        DeskDisplay shown;
        std::string entryText = "0";
        bool pointFlag = false;
        double accumulator = 0;
        DeskOperator pendingOperator = DeskOperator::None;
        DeskOperator lastEqualsOperator = DeskOperator::None;
        double constantMultiply = 0;
        double constantDivide = 0;
        double constantAdd = 0;
        double constantSubtract = 0;
        bool errorFlag = false;
        std::string displayPattern = "#,0.";
        double percentOperand = 0;
        DeskOperator percentOperator = DeskOperator::None;
        std::string resultPattern;
        double roundingScale = 1;
        double roundingAddend = 0.5;
        double memory = 0;
        double grandTotal = 0;
        bool grandTotalMarker = false;
        bool grandTotalRepeatFlag = false;
    };

    // What a tax key showed, so that pressing it again can alternate the tax amount and
    // the result.
    struct TaxRun {
        DeskKey key = DeskKey::TaxIncluded;
        double result = 0;
        double tax = 0;
        bool showingTax = false;
    };

    template <typename Operation> void run(Operation operation);
    void perform(DeskKey key);
    void digit(char d);
    void zero();
    void point();
    bool startNewEntry();
    void appendToEntry(char c);
    void resetEntryCounters();
    void clearEqualsIndicator();
    void operate(DeskOperator op);
    void equals();
    bool emptyEqualsStep(bool runStarts);
    bool repeatStep();
    bool constantStep(std::optional<double> typed);
    void plainCompletion(std::optional<double> typed);
    void commonTail();
    void percent();
    bool percentOperands();
    void squareRoot();
    void changeSign();
    void deleteLast();
    void clearEntry();
    void clear();
    void clearAll();
    void memoryAdd(double sign);
    void recallMemory();
    void clearMemory();
    void grandTotal();
    void clearGrandTotal();
    void tax(DeskKey key);
    void showTaxRun();
    void showTaxIndicator();
    void clearKeyIndicator();
    void typeNumber(double value);
    void pricing(DeskKey key);
    void computePricing(PricingQuantity key, const PricingGiven& first, const PricingGiven& second);
    void standPricingFigure(double value);
    double typeResult(double value);

    void takeRoundingFromSlider();
    void overflowCheck();
    void roundAccumulator();
    void cutLarge(double& value, const char* largePattern);
    std::string resultPattern(double value, const char* largePattern) const;
    void showNumber(double value, std::string_view pattern);
    void showOverflow(double value);
    void showRuntimeFault();
    std::string shownPattern(double value) const;
    void clearConstants();
    double valueOf(const std::string& text) const;
    double shownValue() const;
    bool showsError() const;

    void takeFigure(double value, std::string mark);
    void recordShown(DeskFigure::Kind kind, std::string mark);

    DeskSharedState& shared_;
    State state_;
    int decimalPlacesPosition_ = 0;
    int roundingPosition_ = 0;
    std::vector<std::string> messages_;
    std::vector<DeskFigure> figures_;
    bool beeped_ = false;
    std::optional<DeskKey> lastKey_;
    std::optional<TaxRun> taxRun_;
    PricingKeys pricing_;
};

} // namespace vizadivu
