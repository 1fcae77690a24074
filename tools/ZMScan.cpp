#include "tools/ZMScan.h"

#include "engine/ZMMath.h"
#include "engine/ZMNumber.h"
#include "tools/ZMRounding.h"

#include <algorithm>
#include <cmath>

TScanGrid::TScanGrid(double min, double max, std::int64_t steps)
    : min_(min), max_(max), steps_(steps), h_(steps > 0 ? (max - min) / static_cast<double>(steps) : 0) {
    usable_ = steps > 0 && std::isfinite(min) && std::isfinite(h_) && h_ > 0;
}

double Midpoint(double a, double b) {
    const double m = (a + b) / 2;
    return std::isfinite(m) ? m : a / 2 + b / 2;
}

TFormulaFunction::TFormulaFunction(zm::TExpCal& f, zm::TVarMemory& vars)
    : F_(f), Vars_(vars), Slot_(vars.IndexOf("x")) {}

TScanPoint TFormulaFunction::At(double x) {
    Leave(x);
    const bool ok = F_.Calculate();
    return {x, F_.Value, ok};
}

void TFormulaFunction::AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) {
    const zm::TBatchVariable bound{Slot_, xs};
    F_.CalculateBatch({&bound, 1}, count, ys, ok);
}

void TFormulaFunction::Leave(double x) {
    if (Slot_ >= 0) Vars_.SetValueAt(Slot_, x);
}

TGridWalk::TGridWalk(TScanFunction& f, const TScanGrid& grid, std::size_t block)
    : f_(f), grid_(grid), block_(std::max<std::size_t>(block, 2)), x_(block_), y_(block_), ok_(block_) {
    done_ = !grid.Usable();
    // Where h exceeds a few roundings of the largest point, Min + k * h always grows with k.
    const double largest = std::max(std::fabs(grid.Min()), std::fabs(grid.Max()));
    growing_ = grid.H() > 4 * (std::nextafter(largest, HUGE_VAL) - largest);
}

bool TGridWalk::Next() {
    if (done_) return false;
    // Point 0 is x_0 at the start, else the last point of the block before, already evaluated.
    std::size_t fresh = 0;
    if (started_) {
        first_ += static_cast<std::int64_t>(count_ - 1);
        x_[0] = x_[count_ - 1];
        y_[0] = y_[count_ - 1];
        ok_[0] = ok_[count_ - 1];
        fresh = 1;
    }
    started_ = true;
    // The new points x_k, k = first_ + fresh ..., as far as the block and the grid go.
    const std::int64_t k0 = first_ + static_cast<std::int64_t>(fresh);
    const std::int64_t room = std::min(static_cast<std::int64_t>(block_ - fresh), grid_.Steps() + 1 - k0);
    std::size_t count = fresh + static_cast<std::size_t>(std::max<std::int64_t>(room, 0));
    double* const x = x_.data();
    for (std::size_t i = fresh; i < count; ++i) x[i] = grid_.At(k0 + static_cast<std::int64_t>(i - fresh));
    // The walk ends where a point does not exceed the one before it.
    std::size_t still = 0;
    if (!growing_)
        for (std::size_t i = std::max<std::size_t>(fresh, 1); i < count; ++i) still += x[i] <= x[i - 1];
    if (still > 0) {
        std::size_t i = std::max<std::size_t>(fresh, 1);
        while (x_[i] > x_[i - 1]) ++i;
        count = i;
        done_ = true;
    }
    if (count < block_) done_ = true;
    count_ = count;
    if (fresh == count) return false;  // nothing beyond the last point of the block before
    f_.AtEach(x_.data() + fresh, count - fresh, y_.data() + fresh, ok_.data() + fresh);
    return true;
}

std::string FormatRounded(double Value, std::int32_t Accuracy, char decimalSeparator) {
    if (Accuracy < 1 || Accuracy > 15) return zm::FloatToStr(Value, decimalSeparator);
    return zm::FloatToStr(RoundToDecimals(Value, Accuracy), decimalSeparator);
}
