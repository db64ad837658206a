#pragma once

namespace vizadivu {

// What the calculator is waiting for: nothing (first operand), an arithmetic operator
// (second operand), a shown result of "＝" or "％", or a shown square root.
enum class DeskOperator { None, Add, Subtract, Multiply, Divide, Equals, Root };

constexpr bool isArithmetic(DeskOperator op) {
    return op == DeskOperator::Add || op == DeskOperator::Subtract ||
           op == DeskOperator::Multiply || op == DeskOperator::Divide;
}

} // namespace vizadivu
