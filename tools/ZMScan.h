#pragma once
// What the scans of the analysis tools share: the index grid over an x range, the function a scan
// walks, the walk over the grid in blocks, and the rounding of the numbers they report. Plain C++.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zm {
class TExpCal;
class TVarMemory;
}  // namespace zm

// The grid of a scan over [Min, Max] in Steps steps: h = (Max - Min) / Steps, x_k = Min + k * h
// for k < Steps and x_Steps = Max. Points come from their index, never from adding up steps, so
// the last point is Max itself. A scan walks the grid while the next point is greater than the
// current one, which also ends it where the magnitude swallows h (near 1E16 and beyond).
class TScanGrid {
public:
    TScanGrid(double min, double max, std::int64_t steps);

    // h is finite and positive (and Min finite): otherwise a scan computes nothing.
    bool Usable() const { return usable_; }
    double H() const { return h_; }
    std::int64_t Steps() const { return steps_; }
    double Min() const { return min_; }
    double Max() const { return max_; }
    // x_k for 0 <= k <= Steps.
    double At(std::int64_t k) const { return k < steps_ ? min_ + static_cast<double>(k) * h_ : max_; }
    // Whether the walk goes on from x_k to x_{k+1}: k < Steps and x_{k+1} > x_k.
    bool HasNext(std::int64_t k) const { return k < steps_ && At(k + 1) > At(k); }

private:
    double min_;
    double max_;
    std::int64_t steps_;
    double h_;
    bool usable_;
};

// The midpoint of a and b, also where a + b would overflow.
double Midpoint(double a, double b);

// A function of a scan at one point.
struct TScanPoint {
    double X = 0;
    double Y = 0;
    bool Ok = false;  // the function evaluated there
};

// Whether a and b both evaluated and their values lie on different sides of 0 (-0 counts as
// below, +0 as above).
inline bool SignsDiffer(const TScanPoint& a, const TScanPoint& b) {
    return a.Ok && b.Ok && std::signbit(a.Y) != std::signbit(b.Y);
}

// The function a scan walks: at one point, and at many points at once with the same results.
class TScanFunction {
public:
    virtual ~TScanFunction() = default;
    virtual TScanPoint At(double x) = 0;
    // ys[i] and ok[i] (1 or 0) for xs[i], i < count: bit for bit what At gives.
    virtual void AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) = 0;
};

// One formula in x. At sets x in the variable memory and evaluates; AtEach goes through the
// batch evaluator and leaves the memory alone.
class TFormulaFunction final : public TScanFunction {
public:
    TFormulaFunction(zm::TExpCal& f, zm::TVarMemory& vars);
    TScanPoint At(double x) override;
    void AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) override;
    // Sets x in the variable memory: where a scan leaves it.
    void Leave(double x);

private:
    zm::TExpCal& F_;
    zm::TVarMemory& Vars_;
    int Slot_;  // of x in the memory, -1 when it holds none
};

// Grid points a walk evaluates at once.
inline constexpr std::size_t kScanBlock = 2048;

// Walks the grid in blocks of points evaluated at once. Each block after the first starts with
// the last point of the block before, so every step x_k -> x_{k+1} lies inside one block; what a
// scan finds never depends on the size of the blocks.
class TGridWalk {
public:
    // block: points per block, 2 at least.
    TGridWalk(TScanFunction& f, const TScanGrid& grid, std::size_t block = kScanBlock);
    // Evaluates the next block; false when the walk is over (at once for an unusable grid).
    bool Next();
    std::size_t Count() const { return count_; }
    // The grid index of the block's point 0.
    std::int64_t First() const { return first_; }
    TScanPoint Point(std::size_t i) const { return {x_[i], y_[i], ok_[i] != 0}; }
    // The block's points, values and ok flags (1 or 0), Count() of each.
    const double* X() const { return x_.data(); }
    const double* Y() const { return y_.data(); }
    const std::uint8_t* Ok() const { return ok_.data(); }

private:
    TScanFunction& f_;
    const TScanGrid& grid_;
    std::size_t block_;
    std::int64_t first_ = 0;
    std::size_t count_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool growing_ = false;  // every point exceeds the one before it
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<std::uint8_t> ok_;
};

// The text of a result: with 1 <= Accuracy <= 15, Value * 10^Accuracy rounded to the nearest
// integer (exact halves to the even one) and divided by 10^Accuracy again, in the 15-digit
// format; any other Accuracy, or a product that is not finite or of magnitude 2^63 or more, gives
// the value itself.
std::string FormatRounded(double Value, std::int32_t Accuracy, char decimalSeparator);
