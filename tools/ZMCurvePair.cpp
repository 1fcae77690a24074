/*
 * Compiles Y1 and Y2 against one context of their own, so setting the x slot once feeds both
 * formulas. At and Both evaluate at a single x through the variable memory. AtEach evaluates a
 * whole array through the batch evaluator, writing Y1 into the caller's buffers and Y2 into member
 * scratch vectors that are resized on each call and reused.
 */
#include "tools/ZMCurvePair.h"

// Context_ has to be built before Y1_, Y2_ and Slot_ use it, and it is, because the class declares
// it first.
TCurvePair::TCurvePair(const std::string& exp1, const std::string& exp2)
    : Context_({"x", "y"}),
      Y1_(exp1, Context_.OperatorLib, Context_.VarMemory, Context_.ConstMemory),
      Y2_(exp2, Context_.OperatorLib, Context_.VarMemory, Context_.ConstMemory),
      Slot_(Context_.VarMemory.IndexOf("x")) {}

std::string TCurvePair::IllegalMessage() const {
    if (Y1_.Valid == 0) return "Expression - Y1(x) is illegal.";
    if (Y2_.Valid == 0) return "Expression - Y2(x) is illegal.";
    return {};
}

// Both formulas are evaluated even when Y1 fails, so y1 and y2 are always written.
bool TCurvePair::Both(double x, double& y1, double& y2) {
    Context_.VarMemory.SetValueAt(Slot_, x);
    const bool ok1 = Y1_.Calculate();
    const bool ok2 = Y2_.Calculate();
    y1 = Y1_.Value;
    y2 = Y2_.Value;
    return ok1 && ok2;
}

TScanPoint TCurvePair::At(double x) {
    double y1 = 0, y2 = 0;
    const bool ok = Both(x, y1, y2);
    return {x, y1 - y2, ok};
}

void TCurvePair::AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) {
    Y2Values_.resize(count);
    Y2Ok_.resize(count);
    const zm::TBatchVariable bound{Slot_, xs};
    Y1_.CalculateBatch({&bound, 1}, count, ys, ok);
    Y2_.CalculateBatch({&bound, 1}, count, Y2Values_.data(), Y2Ok_.data());
    const double* const y2 = Y2Values_.data();
    const std::uint8_t* const ok2 = Y2Ok_.data();
    for (std::size_t i = 0; i < count; ++i) ys[i] -= y2[i];
    for (std::size_t i = 0; i < count; ++i) ok[i] = static_cast<std::uint8_t>(ok[i] & ok2[i]);
}
