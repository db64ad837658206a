/*
 * Carries out the desk calculator's keys on the display state and the counters shared through
 * DeskSharedState. press and enterAsTyped wrap each key in run, which copies State and the shared
 * state and puts both back if a RuntimeFault is thrown, then shows the error text. perform sends
 * each key to a handler, and "＝" tries emptyEqualsStep, repeatStep, constantStep and
 * plainCompletion in that order. Results pass through overflowCheck, rounding, cutLarge and
 * showNumber, and the handlers append roll entries to figures_. lastKey_ holds the previous key,
 * so that a tax or pricing key pressed twice in a row can toggle what it shows.
 */
#include "calc/desk_engine.h"

#include "calc/desk_rounding.h"
#include "calc/tax_rate.h"
#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace vizadivu {
namespace {

// A value the calculator cannot work with (a division by zero, a number out of range):
// the key shows the error display and leaves everything as it was.
struct RuntimeFault {};

// startNewEntry refuses more input once the entry text has 13 characters. kEntryCut is the hard
// cut applied after each append, and recallMemory uses it to shorten the memory's text.
constexpr std::size_t kEntryLimit = 13;
constexpr std::size_t kEntryCut = 14;
// A recalled memory at or above this value shows as an overflow, reduced and floored. For example,
// 2,345,678,901,234 ÷ 10^6 shows as "2,345,678E".
constexpr double kMemoryOverflowLimit = 1e12;
constexpr double kOverflowReduction = 1e6;
constexpr const char* kEntryPattern = "#,0.############";
constexpr const char* kZeroPattern = "0.#";
constexpr const char* kLargePattern = "#,0.##";
constexpr const char* kLargePercentPattern = "#,0.00";
// zero() appends one "0" to this pattern for each typed decimal, so that trailing zeros stay
// visible.
constexpr const char* kFreshDisplayPattern = "#,0.";
// showRuntimeFault writes this text before a formatted zero, and showsError looks for it at the
// start of the display.
constexpr const char* kErrorText = "ERROR!      ";
constexpr const char* kEqualsSign = "＝";
constexpr const char* kResultMark = "*";
constexpr const char* kTaxIncludedMark = "税込";
constexpr const char* kTaxExcludedMark = "税抜";
constexpr const char* kTaxAmountMark = "税";

// A NaN or infinite value throws, so that run puts back the state from before the key. For
// example, 1e308 × 10 ends as the error display, and no state changes.
double checked(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeFault{};
    }
    return value;
}

// A number put into a text without the leading blank of "number as text".
std::string plainNumber(double value) {
    std::string text = numberAsText(value);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

// The roll's mark of an operator key.
const char* operatorMark(DeskOperator op) {
    switch (op) {
    case DeskOperator::Add:
        return "+";
    case DeskOperator::Subtract:
        return "−";
    case DeskOperator::Multiply:
        return "×";
    case DeskOperator::Divide:
        return "÷";
    default:
        return "=";
    }
}

// Roll figures drop the point that an entry pattern leaves on a whole number: "12." becomes "12".
std::string withoutTrailingPoint(std::string text) {
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

bool isTaxKey(DeskKey key) {
    return key == DeskKey::TaxIncluded || key == DeskKey::TaxExcluded;
}

// Returns nullopt for any key other than the three pricing keys. press uses it as a test, and
// pricing reads the quantity from it.
std::optional<PricingQuantity> pricingQuantity(DeskKey key) {
    switch (key) {
    case DeskKey::Cost:
        return PricingQuantity::Cost;
    case DeskKey::Sell:
        return PricingQuantity::Sell;
    case DeskKey::Margin:
        return PricingQuantity::Margin;
    default:
        return std::nullopt;
    }
}

// Full-width signs for the operator indicator. Unlike operatorMark, every other operator gets an
// empty text.
const char* operatorSign(DeskOperator op) {
    switch (op) {
    case DeskOperator::Add:
        return "＋";
    case DeskOperator::Subtract:
        return "－";
    case DeskOperator::Multiply:
        return "×";
    case DeskOperator::Divide:
        return "÷";
    default:
        return "";
    }
}

bool isAddOrSubtract(DeskOperator op) {
    return op == DeskOperator::Add || op == DeskOperator::Subtract;
}

} // namespace

// The display starts as a formatted zero, and the rounding scale and result pattern are taken from
// the decimal places position that the object starts with.
DeskEngine::DeskEngine(DeskSharedState& shared) : shared_(shared) {
    state_.shown.display = formatNumber(0, kZeroPattern);
    takeRoundingFromSlider();
}

// Resets the shared counters and flags and the grand total, and moves both selectors back to
// position 0. The memory, the entry and the display are left to becomeActive.
void DeskEngine::startUp() {
    shared_.constantRepeatCounter = 0;
    shared_.emptyEqualsFlag = false;
    shared_.equalsRepeatCounter = 0;
    shared_.memoryEqualsFlag = false;
    shared_.recallFlag = false;
    state_.grandTotal = 0;
    setDecimalPlacesPosition(0);
    setRoundingPosition(0);
    state_.roundingScale = roundingScaleFor(decimalPlacesPosition_);
}

void DeskEngine::becomeActive() {
    state_.displayPattern = kFreshDisplayPattern;
    state_.entryText = "0";
    state_.memory = 0;
    showNumber(0, "#,0.#");
}

// Positions outside the selector's range are clamped to its nearest end.
void DeskEngine::setDecimalPlacesPosition(int position) {
    decimalPlacesPosition_ = std::clamp(position, 0, kDecimalPlacesPositions - 1);
}

void DeskEngine::setRoundingPosition(int position) {
    roundingPosition_ = std::clamp(position, 0, kRoundingPositions - 1);
    // Each rounding position has a matching addend, which roundAccumulator passes to roundResult.
    state_.roundingAddend = roundingAddendFor(roundingPosition_);
}

// Tax and pricing keys keep the name they put in the indicator, because pressing them again
// toggles it. lastKey_ is set only after run returns, even after a fault, so tax and pricing read
// the key pressed before this one.
void DeskEngine::press(DeskKey key) {
    run([&] {
        if (!isTaxKey(key) && !pricingQuantity(key)) {
            clearKeyIndicator();
        }
        perform(key);
    });
    lastKey_ = key;
}

// A number given whole is fed in as key presses. lastKey_ is cleared so that a following tax or
// pricing key does not count as a repeat.
void DeskEngine::enterAsTyped(double value) {
    run([&] {
        clearKeyIndicator();
        typeNumber(value);
    });
    lastKey_.reset();
}

// The per-key outputs (messages_, figures_, beeped_) are emptied before each key runs. After a
// fault anything the failed key added is dropped. The display is put back and then overwritten
// with the error text; errorFlag stays as it was, and showsError detects this state from the text.
template <typename Operation> void DeskEngine::run(Operation operation) {
    messages_.clear();
    figures_.clear();
    beeped_ = false;
    const State before = state_;
    const DeskSharedState sharedBefore = shared_;
    try {
        operation();
    } catch (const RuntimeFault&) {
        state_ = before;
        shared_ = sharedBefore;
        messages_.clear();
        figures_.clear();
        showRuntimeFault();
    }
}

// Any key not listed is taken as a digit whose value is the key's numeric value, so the remaining
// digit keys must map to their own digit. Digit0 has a handler of its own because typed zeros
// after the point need a display pattern.
void DeskEngine::perform(DeskKey key) {
    switch (key) {
    case DeskKey::Digit0:
        return zero();
    case DeskKey::Point:
        return point();
    case DeskKey::Plus:
        return operate(DeskOperator::Add);
    case DeskKey::Minus:
        return operate(DeskOperator::Subtract);
    case DeskKey::Times:
        return operate(DeskOperator::Multiply);
    case DeskKey::Divide:
        return operate(DeskOperator::Divide);
    case DeskKey::Equals:
        return equals();
    case DeskKey::Percent:
        return percent();
    case DeskKey::Root:
        return squareRoot();
    case DeskKey::ChangeSign:
        return changeSign();
    case DeskKey::DeleteLast:
        return deleteLast();
    case DeskKey::ClearEntry:
        return clearEntry();
    case DeskKey::Clear:
        return clear();
    case DeskKey::ClearAll:
        return clearAll();
    case DeskKey::MemoryPlus:
        return memoryAdd(1);
    case DeskKey::MemoryMinus:
        return memoryAdd(-1);
    case DeskKey::RecallMemory:
        return recallMemory();
    case DeskKey::ClearMemory:
        return clearMemory();
    case DeskKey::GrandTotal:
        return grandTotal();
    case DeskKey::TaxIncluded:
    case DeskKey::TaxExcluded:
        return tax(key);
    case DeskKey::Cost:
    case DeskKey::Sell:
    case DeskKey::Margin:
        return pricing(key);
    default:
        return digit(static_cast<char>('0' + static_cast<int>(key)));
    }
}

// ---- Entry ----

void DeskEngine::digit(char d) {
    // A digit is refused while overflow has locked the keys, or when the entry is full. Typing a
    // digit ends any run of repeated "＝" and forgets the operand kept for it.
    if (state_.errorFlag || !startNewEntry()) {
        return;
    }
    appendToEntry(d);
    resetEntryCounters();
    showNumber(valueOf(state_.entryText), kEntryPattern);
    clearEqualsIndicator();
}

// For example, entry "1.5" followed by 0 gives "1.50". The point is at index 1, places = 4 − 1 − 1
// = 2, and the display pattern becomes "#,0.00".
void DeskEngine::zero() {
    if (state_.errorFlag || !startNewEntry()) {
        return;
    }
    appendToEntry('0');
    State& s = state_;
    const std::size_t point = s.entryText.find('.');
    if (point != std::string::npos) {
        s.pointFlag = true;
    }
    if (s.pointFlag && s.entryText.size() <= kEntryLimit) {
        // Typed zeros after the point stay visible: 1.50, 0.0.
        const std::size_t places = point == std::string::npos ? 0 : s.entryText.size() - point - 1;
        s.displayPattern = kFreshDisplayPattern + std::string(places, '0');
        showNumber(valueOf(s.entryText), s.displayPattern);
        return;
    }
    resetEntryCounters();
    // With a point typed and the entry past its limit, the display is left as it was.
    if (!s.pointFlag) {
        showNumber(valueOf(s.entryText), kEntryPattern);
    }
    clearEqualsIndicator();
}

void DeskEngine::point() {
    State& s = state_;
    if (s.errorFlag) {
        return;
    }
    // Called first so that a shown result or root gives way before the point is added.
    const bool roomLeft = startNewEntry();
    if (s.pendingOperator != DeskOperator::None) {
        s.pointFlag = false;
    }
    if (!roomLeft) {
        return;
    }
    // A lone "." is rebuilt below. For example, after "2 ＋", the entry goes from empty to ".", and
    // the next digit turns ".5" into "0.5".
    if (s.entryText == ".") {
        s.entryText.clear();
    }
    // One point per operand: a second one would leave digits the value never reads.
    if (s.entryText.find('.') != std::string::npos) {
        return;
    }
    s.entryText += '.';
    s.pointFlag = true;
    s.entryText.resize(std::min(s.entryText.size(), kEntryCut));
    showNumber(valueOf(s.entryText), kEntryPattern);
    clearEqualsIndicator();
}

// A shown root or result gives way to a new number. False when the entry is full.
bool DeskEngine::startNewEntry() {
    State& s = state_;
    if (s.pendingOperator == DeskOperator::Root) {
        s.pendingOperator = DeskOperator::None;
        s.entryText.clear();
    }
    // After "＝" the accumulator is also zeroed, so a new number starts a new calculation rather
    // than joining the old one.
    if (s.pendingOperator == DeskOperator::Equals) {
        s.entryText.clear();
        s.accumulator = 0;
        s.pendingOperator = DeskOperator::None;
    }
    return s.entryText.size() < kEntryLimit;
}

void DeskEngine::appendToEntry(char c) {
    std::string& entry = state_.entryText;
    // The "0" of a cleared entry is a placeholder, not a digit: 13 digits still fit.
    if (entry == "0") {
        entry.clear();
    }
    entry += c;
    // A point typed first gets its leading zero: ".5" becomes "0.5".
    if (entry.front() == '.') {
        entry.insert(0, "0");
    }
    entry.resize(std::min(entry.size(), kEntryCut));
}

// These three values drive the repeat and constant steps of "＝", so a new number starts them over.
void DeskEngine::resetEntryCounters() {
    shared_.equalsRepeatCounter = 0;
    shared_.resultsCounter = 0;
    shared_.savedOperandText.clear();
}

// Only the equals sign is cleared; an operator sign stays while its second operand is typed.
void DeskEngine::clearEqualsIndicator() {
    if (state_.shown.operatorIndicator == kEqualsSign) {
        state_.shown.operatorIndicator.clear();
    }
}

// ---- Operators ----

void DeskEngine::operate(DeskOperator op) {
    State& s = state_;
    DeskSharedState& sh = shared_;
    if (s.errorFlag) {
        return;
    }
    // A run that is flagged but was never counted is dropped, and the calculation starts over from
    // the entry.
    if (sh.emptyEqualsFlag && sh.equalsRepeatCounter == 0) {
        sh.emptyEqualsFlag = false;
        s.pendingOperator = DeskOperator::None;
        s.accumulator = 0;
    }
    if (sh.emptyEqualsFlag && sh.equalsRepeatCounter > 0) {
        // An a + ＝ ＝ … run goes on from its last sum.
        s.pendingOperator = DeskOperator::None;
        s.entryText = numberAsText(s.accumulator);
        s.accumulator = 0;
        sh.emptyEqualsFlag = false;
        sh.equalsRepeatCounter = 0;
    }
    // An operator ends any constant calculation and any chain of "＝".
    s.pointFlag = false;
    clearConstants();
    s.lastEqualsOperator = DeskOperator::None;
    // Chained keys work left to right. For example, with accumulator 2, pending "＋" and entry "3",
    // the accumulator becomes 5, shows as 5, and the entry is cleared for the next operand.
    if (!s.entryText.empty()) {
        const double v = valueOf(s.entryText);
        takeFigure(v, operatorMark(op));
        switch (s.pendingOperator) {
        case DeskOperator::Add:
            s.accumulator += v;
            break;
        case DeskOperator::Subtract:
            s.accumulator -= v;
            break;
        case DeskOperator::Multiply:
            s.accumulator *= v;
            break;
        case DeskOperator::Divide:
            if (v == 0) {
                throw RuntimeFault{};
            }
            s.accumulator /= v;
            break;
        case DeskOperator::None:
            s.accumulator = v;
            break;
        // After "＝" or "√" the accumulator already holds the value that the entry text repeats, so
        // it stays as it is.
        default:
            break;
        }
        s.accumulator = checked(s.accumulator);
        overflowCheck();
        // Overflow locks the keys. The reduced value shows with "E", and the new operator is not
        // taken.
        if (s.errorFlag) {
            showOverflow(s.accumulator);
            return;
        }
        showNumber(s.accumulator, kEntryPattern);
        s.entryText.clear();
    }
    // With nothing typed a second operator only replaces the first.
    s.pendingOperator = op;
    s.shown.operatorIndicator = operatorSign(op);
}

// ---- Equals ----

void DeskEngine::equals() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    if (s.errorFlag) {
        return;
    }
    // The decimal places selector is read at every "＝", so a change of position applies to the
    // next result.
    takeRoundingFromSlider();
    double& a = s.accumulator;
    std::string& e = s.entryText;
    DeskOperator& p = s.pendingOperator;
    // Right after GT, "＝" only turns the shown grand total into a result; nothing is computed and
    // nothing goes on the roll.
    if (s.grandTotalMarker && p == DeskOperator::None) {
        // A recalled grand total becomes a result.
        p = DeskOperator::Equals;
        e = numberAsText(a);
        return;
    }
    // A number typed for this "＝" goes on the roll; a shown result does not again.
    std::optional<double> typed;
    if (!e.empty() && p != DeskOperator::Equals && p != DeskOperator::Root) {
        typed = valueOf(e);
    }
    // For example, 4 ÷ ＝ sets the entry to "4" and the accumulator to 1, and plainCompletion then
    // gives 1 ÷ 4 = 0.25.
    if (p == DeskOperator::Divide && a != 0 && e.empty()) {
        // ÷ ＝ gives the reciprocal.
        e = numberAsText(a);
        a = 1;
    }
    // The operand kept for a number typed after the result: the first factor for "×", the entry
    // for the other operators.
    if (isArithmetic(p) && a != 0 && !e.empty()) {
        sh.newEntryRepeatFlag = true;
        sh.newEntryOperand = p == DeskOperator::Multiply ? a : valueOf(e);
        sh.newEntryOperator = p;
    }
    if (sh.newEntryRepeatFlag && s.lastEqualsOperator == DeskOperator::Equals &&
        p == DeskOperator::None) {
        // A number typed after a result meets the kept operand: 2 × 3 ＝ 4 ＝ is 2 × 4.
        a = valueOf(e);
        e = plainNumber(sh.newEntryOperand);
        p = sh.newEntryOperator;
        s.lastEqualsOperator = sh.newEntryOperator;
    }
    // Swaps the factors so that the accumulator holds the second factor and the entry the first.
    // The switch below keeps the second factor as constantMultiply, and plainCompletion multiplies
    // the two back. For example, 3 × 4: the accumulator becomes 4, the entry "3", and the result
    // 12.
    if (p == DeskOperator::Multiply && a != 0 && !e.empty() && sh.resultsCounter == 0) {
        const double first = a;
        a = valueOf(e);
        e = numberAsText(first);
    }
    bool runStarts = false;
    // "＋ ＝" or "－ ＝" with nothing typed starts a run. The accumulator is saved as text and set to
    // zero, so the first step gives 0 + 5 = 5 for "5 ＋ ＝", and the next steps give 10 and 15.
    if (isAddOrSubtract(p) && sh.equalsRepeatCounter == 0 && e.empty()) {
        sh.savedAccumulatorText = numberAsText(a);
        a = 0;
        sh.emptyEqualsFlag = true;
        runStarts = true;
    }
    if (emptyEqualsStep(runStarts)) {
        return;
    }
    s.pointFlag = false;
    switch (p) {
    case DeskOperator::Multiply:
        s.constantMultiply = a;
        break;
    case DeskOperator::Divide:
        s.constantDivide = valueOf(e);
        break;
    case DeskOperator::Add:
        s.constantAdd = a;
        break;
    case DeskOperator::Subtract:
        s.constantSubtract = a;
        break;
    default:
        break;
    }
    // Only one step handles a "＝". The repeat of a shown result comes before a constant; anything
    // left is an ordinary completion.
    if (repeatStep() || constantStep(typed)) {
        return;
    }
    plainCompletion(typed);
}

// a ＋ ＝ ＝ …: each "＝" adds the first operand again.
bool DeskEngine::emptyEqualsStep(bool runStarts) {
    State& s = state_;
    DeskSharedState& sh = shared_;
    if (!sh.emptyEqualsFlag || !isAddOrSubtract(s.pendingOperator)) {
        return false;
    }
    const double saved = valueOf(sh.savedAccumulatorText);
    // The first "＝" of the run only shows the operand already on the roll.
    if (!runStarts) {
        takeFigure(saved, operatorMark(s.pendingOperator));
    }
    s.accumulator = checked(s.pendingOperator == DeskOperator::Add ? s.accumulator + saved
                                                                   : s.accumulator - saved);
    // Checked like every shown result, so the run cannot outgrow the display.
    overflowCheck();
    // On overflow the run is not counted and commonTail is skipped, so nothing goes into the grand
    // total.
    if (s.errorFlag) {
        showOverflow(s.accumulator);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return true;
    }
    showNumber(s.accumulator, s.resultPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    ++sh.equalsRepeatCounter;
    commonTail();
    return true;
}

// Repeated "＝" after "＋", "－" and "×": not rounded, only shown.
bool DeskEngine::repeatStep() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    // Applies only when the last key finished a result and the accumulator is not zero. For
    // example, 2 ＋ 3 ＝ leaves savedOperandText "3", so the next "＝" gives 5 + 3 = 8. For "×" the
    // factor kept in newEntryOperand is used.
    if (s.lastEqualsOperator != DeskOperator::Equals || s.accumulator == 0) {
        return false;
    }
    double& a = s.accumulator;
    const bool hasOperand = !sh.savedOperandText.empty();
    double operand = 0;
    if (sh.savedOperator == DeskOperator::Subtract && hasOperand) {
        operand = valueOf(sh.savedOperandText);
        a -= operand;
    } else if (sh.savedOperator == DeskOperator::Add && hasOperand) {
        operand = valueOf(sh.savedOperandText);
        a += operand;
    } else if (sh.savedOperator == DeskOperator::Multiply && hasOperand) {
        operand = sh.newEntryOperand;
        a *= operand;
        ++sh.constantRepeatCounter;
    } else if (sh.savedOperator == DeskOperator::Add) {
        operand = valueOf(s.entryText);
        a += operand;
    } else {
        return false;
    }
    takeFigure(operand, operatorMark(sh.savedOperator));
    a = checked(a);
    // The new value is checked, not the old one, so a repeat never shows more digits than
    // the display holds.
    overflowCheck();
    if (s.errorFlag) {
        showOverflow(a);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return true;
    }
    showNumber(a, s.resultPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    s.entryText = numberAsText(a);
    commonTail();
    return true;
}

// Constant calculation: the first factor of "×", the divisor of "÷", the other operand of
// "＋" and "－" meet a newly typed number; 3 × ＝ squares.
bool DeskEngine::constantStep(std::optional<double> typed) {
    State& s = state_;
    DeskSharedState& sh = shared_;
    double& a = s.accumulator;
    const bool repeating = s.lastEqualsOperator == DeskOperator::Equals;
    // The roll shows the number typed for this "＝", else the constant with its key.
    DeskFigure used{DeskFigure::Kind::Taken, {}, "="};
    double constant = 0;
    // A repeat multiplies or divides the entry by the constant, and adds to it or takes it from
    // the constant for "＋" and "－". With a constant factor and nothing typed, the accumulator is
    // multiplied by it: 3 × ＝ gives 9.
    if (repeating && s.constantMultiply != 0) {
        a = valueOf(s.entryText) * s.constantMultiply;
        ++sh.constantRepeatCounter;
        constant = s.constantMultiply;
        used.mark = operatorMark(DeskOperator::Multiply);
    } else if (s.constantMultiply != 0 && s.entryText.empty()) {
        a *= s.constantMultiply;
        sh.savedOperator = s.pendingOperator;
        constant = s.constantMultiply;
    } else if (repeating && s.constantDivide != 0) {
        a = valueOf(s.entryText) / s.constantDivide;
        ++sh.constantRepeatCounter;
        constant = s.constantDivide;
        used.mark = operatorMark(DeskOperator::Divide);
    } else if (repeating && s.constantAdd != 0) {
        a = valueOf(s.entryText) + s.constantAdd;
        constant = s.constantAdd;
        used.mark = operatorMark(DeskOperator::Add);
    } else if (repeating && s.constantSubtract != 0) {
        a = s.constantSubtract - valueOf(s.entryText);
        constant = s.constantSubtract;
        used.mark = operatorMark(DeskOperator::Subtract);
    } else {
        return false;
    }
    takeFigure(typed.value_or(constant), typed ? "=" : used.mark);
    a = checked(a);
    s.pendingOperator = DeskOperator::Equals;
    s.lastEqualsOperator = DeskOperator::Equals;
    overflowCheck();
    if (s.errorFlag) {
        showOverflow(a);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return true;
    }
    // Unlike the other steps, this one adds to the grand total itself and skips commonTail. The
    // results counter, the memory flag and the equals indicator are left as they were.
    roundAccumulator();
    showNumber(a, s.resultPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    s.grandTotal += a;
    s.entryText = numberAsText(a);
    return true;
}

void DeskEngine::plainCompletion(std::optional<double> typed) {
    State& s = state_;
    DeskSharedState& sh = shared_;
    double& a = s.accumulator;
    const double v = valueOf(s.entryText);
    switch (s.pendingOperator) {
    case DeskOperator::Add:
        a += v;
        ++sh.constantRepeatCounter;
        break;
    case DeskOperator::Subtract:
        a -= v;
        ++sh.constantRepeatCounter;
        break;
    case DeskOperator::Multiply:
        // v is the first factor and constantMultiply the second, since equals swapped them.
        a = v * s.constantMultiply;
        break;
    case DeskOperator::Divide:
        // A zero divisor here only posts a message and returns: nothing is computed, and the
        // division stays pending.
        if (v == 0) {
            messages_.push_back("ゼロ割!");
            return;
        }
        a /= v;
        break;
    // "＝" after a lone number shows that number as a result.
    case DeskOperator::None:
        a = v;
        break;
    default:
        break;
    }
    if (typed) {
        takeFigure(*typed, "=");
    }
    a = checked(a);
    // Kept for repeatStep, so that a further "＝" applies the same operator and operand again.
    sh.savedOperator = s.pendingOperator;
    sh.savedOperandText = s.entryText;
    s.pendingOperator = DeskOperator::Equals;
    s.lastEqualsOperator = DeskOperator::Equals;
    overflowCheck();
    if (s.errorFlag) {
        showOverflow(a);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return;
    }
    roundAccumulator();
    cutLarge(a, kLargePattern);
    showNumber(a, s.resultPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    // The entry holds the result, so an operator that follows continues from it.
    s.entryText = numberAsText(a);
    commonTail();
}

void DeskEngine::commonTail() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    ++sh.resultsCounter;
    // A result reached inside M+ or inside a recall is kept out of the grand total.
    if (!sh.memoryEqualsFlag && !sh.recallFlag) {
        s.grandTotal += s.accumulator;
    }
    sh.memoryEqualsFlag = false;
    s.grandTotalMarker = false;
    s.grandTotalRepeatFlag = false;
    s.shown.operatorIndicator = kEqualsSign;
}

// ---- Percent and square root ----

void DeskEngine::percent() {
    State& s = state_;
    if (s.errorFlag) {
        return;
    }
    s.pointFlag = false;
    takeRoundingFromSlider();
    if (!percentOperands()) {
        return;
    }
    // Examples: 200 ＋ 10 ％ gives 200 + 20 = 220; 200 × 10 ％ gives 20; 50 ÷ 25 ％ gives 50 ÷ 0.25 =
    // 200. With no operator pending, the entry itself becomes the result.
    double& a = s.accumulator;
    const double v = valueOf(s.entryText);
    takeFigure(v, "%");
    switch (s.pendingOperator) {
    case DeskOperator::Add:
        a = a + a * v / 100;
        break;
    case DeskOperator::Subtract:
        a = a - a * v / 100;
        break;
    case DeskOperator::Multiply:
        a = a * v / 100;
        break;
    case DeskOperator::Divide:
        if (v == 0) {
            throw RuntimeFault{};
        }
        a = a / (v / 100);
        break;
    case DeskOperator::None:
        a = v;
        break;
    default:
        break;
    }
    a = checked(a);
    overflowCheck();
    if (!s.errorFlag) {
        // Only a value that did not overflow is rounded. The grand total then takes the value
        // either way.
        roundAccumulator();
    }
    s.grandTotal += a;
    if (s.errorFlag) {
        showOverflow(a);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return;
    }
    cutLarge(a, kLargePercentPattern);
    showNumber(a, s.resultPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    // Pending "＝" makes a "％" pressed again repeat through percentOperands.
    s.pendingOperator = DeskOperator::Equals;
    s.entryText = numberAsText(a);
}

// Sets up the operands of "％", keeping them for a repeated "％". False when a "％" after
// a "＋"/"－" percentage has nothing to repeat.
bool DeskEngine::percentOperands() {
    State& s = state_;
    DeskOperator& p = s.pendingOperator;
    // For "÷" the kept operand is the divisor just typed; for the other operators it is the
    // accumulator, the base of the percentage.
    if (p == DeskOperator::Divide) {
        s.percentOperand = valueOf(s.entryText);
    } else if (isArithmetic(p)) {
        s.percentOperand = s.accumulator;
    }
    if (isArithmetic(p)) {
        s.percentOperator = p;
    }
    // "％" after a "％" result: "×" and "÷" repeat, with the result as the accumulator and the kept
    // operand as the entry. For example, 200 × 10 ％ gives 20, and ％ again gives 20 × 200 ÷ 100 =
    // 40.
    if (p == DeskOperator::Equals) {
        if (isAddOrSubtract(s.percentOperator)) {
            return false;
        }
        p = s.percentOperator;
        s.accumulator = valueOf(s.entryText);
        s.entryText = plainNumber(s.percentOperand);
    }
    // A new number typed after a "％" result: for "＋" and "－" the kept base meets the new rate; for
    // "×" and "÷" the new number becomes the accumulator and the kept operand the entry.
    if (p == DeskOperator::None) {
        p = s.percentOperator;
        if (isAddOrSubtract(p)) {
            s.accumulator = s.percentOperand;
        } else {
            s.accumulator = valueOf(s.entryText);
            s.entryText = plainNumber(s.percentOperand);
        }
    }
    return true;
}

void DeskEngine::squareRoot() {
    State& s = state_;
    if (s.errorFlag) {
        return;
    }
    const double v = valueOf(s.entryText);
    // A negative radicand throws, so the error display shows and the state stays as it was.
    if (v < 0) {
        throw RuntimeFault{};
    }
    takeFigure(v, "√");
    s.accumulator = std::sqrt(v);
    overflowCheck();
    if (s.errorFlag) {
        showOverflow(s.accumulator);
        recordShown(DeskFigure::Kind::Result, kResultMark);
        return;
    }
    showNumber(s.accumulator, kEntryPattern);
    recordShown(DeskFigure::Kind::Result, kResultMark);
    // Pending Root makes the next digit start a new number, and lets an operator take the shown
    // root as its operand.
    s.pendingOperator = DeskOperator::Root;
    s.entryText = numberAsText(s.accumulator);
}

// ---- Sign, delete and clears ----

void DeskEngine::changeSign() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    // With nothing typed, the sign change applies to the shown result held in the accumulator.
    if (s.entryText.empty()) {
        s.entryText = numberAsText(s.accumulator);
    }
    // When the entry equals the accumulator (a shown result), both are negated. That way an
    // operator or "＝" that reads the accumulator goes on from the negated value.
    if (sh.constantRepeatCounter > 0) {
        const double v = valueOf(s.entryText);
        if (v == s.accumulator) {
            s.accumulator = -s.accumulator;
        }
        s.entryText = plainNumber(-v);
        sh.constantRepeatCounter = 0;
    } else if (sh.equalsRepeatCounter > 0) {
        s.accumulator = -s.accumulator;
    } else {
        const double v = valueOf(s.entryText);
        if (v == s.accumulator) {
            s.accumulator = -s.accumulator;
        }
        s.entryText = numberAsText(-v);
    }
    showNumber(sh.emptyEqualsFlag ? s.accumulator : valueOf(s.entryText), kEntryPattern);
}

void DeskEngine::deleteLast() {
    State& s = state_;
    if (s.errorFlag) {
        return;
    }
    // Works on the display text, not the entry. For example, "1,234." becomes "1,234", then
    // "1,23", and then "123" once the grouping commas are removed.
    std::string rest = s.shown.display;
    if (!rest.empty() && rest.back() == '.') {
        rest.pop_back();
    }
    if (!rest.empty()) {
        rest.pop_back();
    }
    std::erase(rest, ',');
    // When no digit is left ("5" or "-5"), the entry is cleared to its placeholder "0" and any
    // pending operator is dropped.
    if (rest.find_first_of("0123456789") == std::string::npos) {
        clearEntry();
        s.pendingOperator = DeskOperator::None;
        s.entryText = "0";
    } else {
        const bool hadPoint = rest.find('.') != std::string::npos;
        s.entryText = formatNumber(readLeadingNumber(rest), "0.############");
        // A whole number loses the point the pattern writes, so the next digit extends
        // the number rather than starting a fraction.
        if (!hadPoint && s.entryText.back() == '.') {
            s.entryText.pop_back();
        }
    }
    s.pointFlag = s.entryText.find('.') != std::string::npos;
    showNumber(valueOf(s.entryText), kEntryPattern);
}

// The accumulator and the pending operator are kept, so only the operand being typed is thrown
// away.
void DeskEngine::clearEntry() {
    state_.pointFlag = false;
    state_.entryText.clear();
    showNumber(0, kEntryPattern);
}

// Resets the calculation, its repeat state, the grand total and the held pricing quantities, but
// not the memory. The roll gets a divider.
void DeskEngine::clear() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    sh.savedOperator = DeskOperator::None;
    sh.savedOperandText.clear();
    sh.newEntryOperator = DeskOperator::None;
    sh.constantRepeatCounter = 0;
    sh.equalsRepeatCounter = 0;
    sh.emptyEqualsFlag = false;
    sh.savedAccumulatorText = "0";
    sh.resultsCounter = 0;
    sh.newEntryRepeatFlag = false;
    sh.newEntryOperand = 0;
    s.errorFlag = false;
    s.pointFlag = false;
    s.entryText = "0";
    s.accumulator = 0;
    clearConstants();
    s.pendingOperator = DeskOperator::None;
    s.lastEqualsOperator = DeskOperator::None;
    s.grandTotal = 0;
    s.displayPattern = kFreshDisplayPattern;
    showNumber(0, kZeroPattern);
    s.shown.operatorIndicator.clear();
    s.shown.grandTotalIndicator.clear();
    pricing_.clear();
    figures_.push_back({DeskFigure::Kind::Divider, {}, {}});
}

// In addition to clear, resets the memory, the recall flag, the grand total markers and the
// percent operand.
void DeskEngine::clearAll() {
    clear();
    shared_.recallFlag = false;
    state_.grandTotalMarker = false;
    state_.grandTotalRepeatFlag = false;
    state_.percentOperand = 0;
    state_.memory = 0;
    state_.shown.memoryIndicator.clear();
}

// ---- Memory and grand total ----

void DeskEngine::memoryAdd(double sign) {
    State& s = state_;
    DeskSharedState& sh = shared_;
    // A pending operation is completed with "＝" first, so that M+ stores its result; the flag
    // keeps that result out of the grand total. Inside an empty-equals run the shown sum is stored
    // as it is. For example, 2 ＋ 3 M+ stores 5.
    if ((isArithmetic(s.pendingOperator) || s.pendingOperator == DeskOperator::Root) &&
        sh.equalsRepeatCounter == 0) {
        sh.memoryEqualsFlag = true;
        equals();
        // Cleared even when "＝" stopped early, so the next result still counts.
        sh.memoryEqualsFlag = false;
    }
    // After GT the entry was cleared, so the grand total in the accumulator is the amount.
    const double amount = s.grandTotalMarker ? s.accumulator : valueOf(s.entryText);
    const double memory = checked(s.memory + sign * amount);
    // A memory the display cannot show in its 13 digits is refused.
    if (std::fabs(memory) >= kDisplayLimit) {
        throw RuntimeFault{};
    }
    takeFigure(amount, sign > 0 ? "M+" : "M−");
    s.memory = memory;
    s.grandTotalMarker = false;
    // Pending "＝" makes the next digit start a new number.
    s.pendingOperator = DeskOperator::Equals;
    s.shown.memoryIndicator = "memory";
}

void DeskEngine::recallMemory() {
    State& s = state_;
    DeskSharedState& sh = shared_;
    takeRoundingFromSlider();
    s.entryText.clear();
    const std::string text = numberAsText(s.memory);
    // A memory whose text is longer than 14 characters is replaced by the number its first 14
    // characters read as.
    if (text.size() > kEntryCut) {
        s.memory = readLeadingNumber(std::string_view(text).substr(0, kEntryCut));
    }
    if (s.memory >= kMemoryOverflowLimit) {
        // Shown reduced, but kept whole: recalling must not change the memory.
        s.errorFlag = true;
        showOverflow(std::floor(s.memory / kOverflowReduction));
        recordShown(DeskFigure::Kind::Taken, "RM");
        return;
    }
    cutLarge(s.memory, kLargePattern);
    showNumber(s.memory, s.resultPattern);
    // With an operator pending, the memory becomes the second operand. With none, or after "＝", it
    // becomes the accumulator.
    if (isArithmetic(s.pendingOperator)) {
        s.entryText = numberAsText(s.memory);
    }
    if (s.pendingOperator == DeskOperator::None || s.pendingOperator == DeskOperator::Equals) {
        s.accumulator = s.memory;
    }
    s.pointFlag = false;
    sh.savedOperator = DeskOperator::None;
    sh.savedOperandText.clear();
    clearConstants();
    // Keeps the result of the "＝" below out of the grand total.
    sh.recallFlag = true;
    s.grandTotalMarker = false;
    s.grandTotalRepeatFlag = false;
    const bool wasLocked = s.errorFlag;
    // The "＝" inside a recall is bookkeeping: only the recalled number goes on the roll.
    const std::size_t figuresBefore = figures_.size();
    equals();
    figures_.resize(figuresBefore);
    sh.recallFlag = false;
    // An overflow of that "＝" keeps its "E" display: the keys are locked.
    if (s.errorFlag && !wasLocked) {
        return;
    }
    // The recalled memory then stands as both the accumulator and the entry, and shows with two
    // decimals from 10^9 on.
    s.accumulator = s.memory;
    s.entryText = numberAsText(s.memory);
    showNumber(s.memory, resultPattern(s.memory, kLargePattern));
    s.shown.operatorIndicator.clear();
    recordShown(DeskFigure::Kind::Taken, "RM");
}

void DeskEngine::clearMemory() {
    State& s = state_;
    s.shown.memoryIndicator.clear();
    s.shown.operatorIndicator.clear();
    // The cleared memory's last value is left in the entry text, while the display shows the
    // accumulator.
    s.entryText = numberAsText(s.memory);
    s.memory = 0;
    s.pointFlag = false;
    shared_.recallFlag = false;
    showNumber(s.accumulator, kEntryPattern);
}

void DeskEngine::grandTotal() {
    State& s = state_;
    takeRoundingFromSlider();
    // The first GT shows the total and sets the marker, a second GT in a row sets the repeat flag,
    // and a third clears the grand total.
    if (s.grandTotalRepeatFlag) {
        clearGrandTotal();
        return;
    }
    if (s.grandTotalMarker) {
        s.grandTotalRepeatFlag = true;
    }
    s.pendingOperator = DeskOperator::None;
    s.grandTotalMarker = true;
    s.entryText.clear();
    s.shown.operatorIndicator.clear();
    s.shown.grandTotalIndicator = "G";
    // A grand total beyond the display's 13 digits shows as an overflow.
    if (std::fabs(s.grandTotal) >= kDisplayLimit) {
        // The total itself is kept; only the shown value is reduced by 10^6 and truncated.
        s.accumulator = std::trunc(s.grandTotal / kOverflowReduction);
        s.errorFlag = true;
        showOverflow(s.accumulator);
        recordShown(DeskFigure::Kind::Taken, "GT");
        return;
    }
    cutLarge(s.grandTotal, kLargePattern);
    s.accumulator = s.grandTotal;
    showNumber(s.grandTotal, s.resultPattern);
    recordShown(DeskFigure::Kind::Taken, "GT");
}

// Clears the overflow lock and the pending state, but keeps the accumulator and the memory and
// shows the accumulator.
void DeskEngine::clearGrandTotal() {
    State& s = state_;
    s.errorFlag = false;
    s.pointFlag = false;
    s.entryText.clear();
    clearConstants();
    s.pendingOperator = DeskOperator::None;
    s.lastEqualsOperator = DeskOperator::None;
    s.grandTotalMarker = false;
    s.grandTotal = 0;
    s.percentOperand = 0;
    s.displayPattern = kFreshDisplayPattern;
    s.shown.grandTotalIndicator.clear();
    showNumber(s.accumulator, resultPattern(s.accumulator, kLargePattern));
}

// ---- Tax ----

// 税込 gives x × (1 + rate ÷ 100), 税抜 x ÷ (1 + rate ÷ 100), rounded as a result of "＝";
// the result stands as a typed entry. The same key again shows the tax amount, again the
// result.
void DeskEngine::tax(DeskKey key) {
    State& s = state_;
    // While an error shows, a tax key only beeps.
    if (showsError()) {
        beeped_ = true;
        return;
    }
    // The same tax key pressed again right after alternates between the tax amount and the result.
    if (lastKey_ == key && taxRun_ && taxRun_->key == key) {
        taxRun_->showingTax = !taxRun_->showingTax;
        showTaxRun();
        return;
    }
    const bool included = key == DeskKey::TaxIncluded;
    // Example at 10%: 1,000 税込 gives 1,000 × 1.1 = 1,100, with tax 100. 1,100 税抜 gives 1,000, with
    // tax 100.
    const double x = shownValue();
    const double factor = 1 + shared_.taxRate / 100;
    takeRoundingFromSlider();
    const OverflowCheck check = checkOverflow(checked(included ? x * factor : x / factor));
    // An overflow locks the keys before anything goes on the roll.
    if (check.overflow) {
        s.errorFlag = true;
        s.accumulator = check.value;
        showOverflow(check.value);
        return;
    }
    double result = roundResult(check.value, s.roundingScale, s.roundingAddend);
    cutLarge(result, kLargePattern);
    // The number taken is marked with the other key's name: the input of 税込 is an untaxed price.
    takeFigure(x, included ? kTaxExcludedMark : kTaxIncludedMark);
    // The result is typed as digit keys, so the entry's limits apply to it, and the tax is taken
    // from the value as typed.
    const double typedResult = typeResult(result);
    // The tax is taken from the result as it stands, so that the two shown figures add up
    // to the one typed.
    const double taxAmount =
        included ? shownDifference(typedResult, x) : shownDifference(x, typedResult);
    figures_.push_back({DeskFigure::Kind::Taken,
                        withoutTrailingPoint(formatNumber(taxAmount, kEntryPattern)),
                        "税(" + taxRateText(shared_.taxRate) + "%)"});
    recordShown(DeskFigure::Kind::Taken, included ? kTaxIncludedMark : kTaxExcludedMark);
    // Holds the key, the typed result and the tax for the toggle on a repeated press.
    taxRun_ = TaxRun{key, typedResult, taxAmount, false};
    showTaxIndicator();
}

void DeskEngine::showTaxRun() {
    typeResult(taxRun_->showingTax ? taxRun_->tax : taxRun_->result);
    showTaxIndicator();
}

// A tax figure stands as a typed entry but is a result: shown with the fixed places a "＝"
// result shows ("1,100.00" at 2); at "F" nothing is padded, so the typed digits show.
// Returns the value as typed.
double DeskEngine::typeResult(double value) {
    typeNumber(value);
    const double typed = valueOf(state_.entryText);
    if (decimalPlacesPosition_ != 0) {
        showNumber(typed, resultPattern(typed, kLargePattern));
    }
    return typed;
}

void DeskEngine::showTaxIndicator() {
    const bool included = taxRun_->key == DeskKey::TaxIncluded;
    state_.shown.operatorIndicator =
        taxRun_->showingTax ? kTaxAmountMark : (included ? kTaxIncludedMark : kTaxExcludedMark);
}

// The name a tax or pricing key put in the indicator stays until the next other key.
void DeskEngine::clearKeyIndicator() {
    std::string& indicator = state_.shown.operatorIndicator;
    // Only these names are cleared; an operator sign or the equals sign stays.
    for (const char* name : {kTaxIncludedMark, kTaxExcludedMark, kTaxAmountMark, kGrossProfitName,
                             pricingName(PricingQuantity::Cost), pricingName(PricingQuantity::Sell),
                             pricingName(PricingQuantity::Margin)}) {
        if (indicator == name) {
            indicator.clear();
        }
    }
}

// The number's digits and point pressed as keys, so every entry limit applies; a negative
// number gets "+/-" after its digits.
void DeskEngine::typeNumber(double value) {
    if (state_.errorFlag) {
        return;
    }
    // Digits typed so far give way, as the whole entry is replaced.
    state_.entryText = "0";
    state_.pointFlag = false;
    // Calls perform directly rather than press, so there is no nested run and lastKey_ is
    // untouched. For example, −12.5 is typed as 1, 2, point, 5, then +/-.
    for (const char c : plainDecimal(std::fabs(value))) {
        perform(c == '.' ? DeskKey::Point : digitKey(c - '0'));
    }
    if (value < 0) {
        perform(DeskKey::ChangeSign);
    }
}

// ---- Pricing ----

// 原価, 売価 and 粗利率 take the number shown. The first quantity is held; a second,
// different one gives the third as a result of "＝" is given (rounded, padded, overflowing),
// and the key that gave it alternates it with the gross profit when pressed again at once.
void DeskEngine::pricing(DeskKey key) {
    State& s = state_;
    if (showsError()) {
        beeped_ = true;
        return;
    }
    // Only the three pricing keys reach this method, so the optional always holds a value here.
    const PricingQuantity quantity = *pricingQuantity(key);
    // The key that gave the sought quantity, pressed again right away, alternates its figure with
    // the gross profit.
    if (lastKey_ == key && pricing_.alternates(quantity)) {
        const double shown = pricing_.alternate();
        standPricingFigure(shown);
        showNumber(shown, shownPattern(shown));
        s.shown.operatorIndicator =
            pricing_.showingProfit() ? kGrossProfitName : pricingName(pricing_.sought());
        return;
    }
    const double x = shownValue();
    PricingGiven given{quantity, x, withoutTrailingPoint(s.shown.display)};
    // When pricing_ returns the quantity it held, this one completes the pair and the third
    // quantity is computed. Otherwise this one is held, and stands as a figure with its name in
    // the indicator.
    const std::optional<PricingGiven> first = pricing_.give(given);
    if (first) {
        computePricing(quantity, *first, given);
        return;
    }
    standPricingFigure(x);
    s.shown.operatorIndicator = pricingName(quantity);
}

void DeskEngine::computePricing(PricingQuantity key, const PricingGiven& first,
                                const PricingGiven& second) {
    State& s = state_;
    const std::optional<double> figure = soughtFigure(first, second);
    if (!figure) {
        // What is held is gone; the rest stands as after any operator fault.
        showRuntimeFault();
        s.shown.operatorIndicator.clear();
        return;
    }
    takeRoundingFromSlider();
    // An overflow locks the keys and shows the reduced value with "E"; nothing goes on the roll.
    const OverflowCheck check = checkOverflow(checked(*figure));
    if (check.overflow) {
        s.errorFlag = true;
        s.accumulator = check.value;
        showOverflow(check.value);
        s.shown.operatorIndicator.clear();
        return;
    }
    // Rounded and cut like a "＝" result.
    double result = roundResult(check.value, s.roundingScale, s.roundingAddend);
    cutLarge(result, kLargePattern);
    standPricingFigure(result);
    showNumber(result, s.resultPattern);
    const PricingQuantity sought = soughtQuantity(first.quantity, second.quantity);
    s.shown.operatorIndicator = pricingName(sought);
    // The profit of the figures as shown, so that they add up on the roll.
    const double profit = grossProfit(first, second, result);
    // The roll gets both given quantities as they were shown, then the result and the gross
    // profit.
    figures_.push_back({DeskFigure::Kind::Taken, first.shown, pricingName(first.quantity)});
    figures_.push_back({DeskFigure::Kind::Taken, second.shown, pricingName(second.quantity)});
    recordShown(DeskFigure::Kind::Result, pricingName(sought));
    figures_.push_back({DeskFigure::Kind::Result,
                        withoutTrailingPoint(formatNumber(profit, shownPattern(profit))),
                        kGrossProfitName});
    // Records the result and the profit for the alternation on a repeated press.
    pricing_.computed(key, sought, result, profit);
}

// A pricing figure stands as a square root's result does: the next digit starts a new
// number, an operator continues from it, and no pending operation or constant survives.
void DeskEngine::standPricingFigure(double value) {
    State& s = state_;
    s.accumulator = value;
    s.entryText = numberAsText(value);
    s.pendingOperator = DeskOperator::Root;
    s.lastEqualsOperator = DeskOperator::None;
    s.pointFlag = false;
    clearConstants();
}

// ---- Helpers ----

void DeskEngine::takeRoundingFromSlider() {
    // cutLarge may replace the scale and the pattern for a large result. They stay replaced until
    // this method runs again.
    state_.roundingScale = roundingScaleFor(decimalPlacesPosition_);
    state_.resultPattern = resultPatternFor(decimalPlacesPosition_);
}

void DeskEngine::overflowCheck() {
    const OverflowCheck check = checkOverflow(state_.accumulator);
    // The accumulator takes the checked value, which may be reduced, and an overflow sets the lock
    // that most keys test.
    state_.accumulator = check.value;
    if (check.overflow) {
        state_.errorFlag = true;
    }
}

void DeskEngine::roundAccumulator() {
    state_.accumulator =
        roundResult(state_.accumulator, state_.roundingScale, state_.roundingAddend);
}

// From 10^9 on a result keeps two decimals, so that its digits fit the display. A negative
// result keeps the decimals the selector chose.
void DeskEngine::cutLarge(double& value, const char* largePattern) {
    if (value >= kLargeResult) {
        value = cutToHundredths(value);
        state_.roundingScale = 100;
        state_.resultPattern = largePattern;
    }
}

// Returns the large pattern from 10^9 on; otherwise the pattern of the last result.
std::string DeskEngine::resultPattern(double value, const char* largePattern) const {
    return value >= kLargeResult ? largePattern : state_.resultPattern;
}

void DeskEngine::showNumber(double value, std::string_view pattern) {
    state_.shown.display = formatNumber(value, pattern);
}

void DeskEngine::showOverflow(double value) {
    // The overflow display is the grouped whole number followed by "E".
    state_.shown.display = formatNumber(value, "#,0") + "E";
}

void DeskEngine::showRuntimeFault() {
    state_.shown.display = kErrorText + formatNumber(0, kZeroPattern);
}

// The pattern a result shows with at the selector's places.
std::string DeskEngine::shownPattern(double value) const {
    // Reads the selector directly, unlike resultPattern, which uses the pattern that cutLarge may
    // have changed.
    return value >= kLargeResult ? kLargePattern : resultPatternFor(decimalPlacesPosition_);
}

void DeskEngine::clearConstants() {
    state_.constantMultiply = 0;
    state_.constantDivide = 0;
    state_.constantAdd = 0;
    state_.constantSubtract = 0;
}

// Text that reads as a non-finite number throws, as any other non-finite value does.
double DeskEngine::valueOf(const std::string& text) const {
    return checked(readLeadingNumber(text));
}

// The grouping commas are removed so that the whole shown number is read, not just the digits
// before the first comma.
double DeskEngine::shownValue() const {
    std::string digits = state_.shown.display;
    std::erase(digits, ',');
    return readLeadingNumber(digits);
}

// An overflow sets errorFlag, while a runtime fault leaves only the error text, so both are
// tested.
bool DeskEngine::showsError() const {
    return state_.errorFlag || state_.shown.display.starts_with(kErrorText);
}

// A number a key took, written as the display writes it when the display shows it.
void DeskEngine::takeFigure(double value, std::string mark) {
    // When the display shows this value, its own text goes on the roll, so the roll keeps the
    // digits shown, such as "1.50".
    const bool shown = !showsError() && shownValue() == value;
    std::string number = shown ? state_.shown.display : formatNumber(value, kEntryPattern);
    figures_.push_back(
        {DeskFigure::Kind::Taken, withoutTrailingPoint(std::move(number)), std::move(mark)});
}

void DeskEngine::recordShown(DeskFigure::Kind kind, std::string mark) {
    figures_.push_back({kind, withoutTrailingPoint(state_.shown.display), std::move(mark)});
}

} // namespace vizadivu
