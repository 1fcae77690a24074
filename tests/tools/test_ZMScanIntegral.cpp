// Integration's scan: the trapezoid sum against an independent sum, failing steps, the sum not
// depending on the walk's blocks, and the pole that makes an area infinite.

#include "tools/ZMScanIntegral.h"

#include "ScanCases.h"
#include "tools/ZMCurvePair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace {

// Stands for a formula failing at a point in the expected differences below, so TrapezoidSum drops
// every step that touches such a point.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The N-trapezoid sum of d = Y1 - Y2 over [min, max] written out again: x_N is max itself, and a
// step where d is NaN adds nothing.
double TrapezoidSum(const std::function<double(double)>& d, double min, double max, int n, bool absolute) {
    const double h = (max - min) / n;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const double a = min + k * h;
        // The last right end is max itself rather than min + n * h, so rounding in (k + 1) * h
        // cannot move the last trapezoid past max.
        const double b = k + 1 == n ? max : min + (k + 1) * h;
        // A NaN at either end makes t NaN, so the whole step is dropped. For sqrt(x) on -1..1 in 4
        // steps, the steps ending at -1 and -0.5 are dropped and only [0, 0.5] and [0.5, 1] count.
        const double t = (d(a) + d(b)) * h / 2;
        // In absolute mode each trapezoid is taken as |t|, not each point as |d|, so a step that
        // straddles a crossing still cancels within itself.
        if (!std::isnan(t)) sum += absolute ? std::fabs(t) : t;
    }
    return sum;
}

// Each case is checked against TrapezoidSum, and also against a hand-known value where one is
// given. All of these cases expect no pole.
TEST(Integrate, SumsExactlyNTrapezoids) {
    struct Case {
        const char* y1;
        const char* y2;
        std::function<double(double)> d;
        double min, max;
        int n;
        bool absolute;
        // For example, x on 0..8 in 8 steps gives trapezoids of 0.5, 1.5, ..., 7.5, which sum to
        // 32. On -4..4 the absolute sum is 2 * (0.5 + 1.5 + 2.5 + 3.5) = 16, and the signed sum is
        // 0.
        std::optional<double> value;  // where the sum is known
    };
    const auto x = [](double v) { return v; };
    // In the last case every point fails, so the sum stays 0.
    const Case cases[] = {
        {"x", "0", x, 0, 8, 8, true, 32},
        {"x", "0", x, -4, 4, 8, true, 16},
        {"x", "0", x, -4, 4, 8, false, 0},
        {"x", "0", x, -10, 10, 500, true, 100},  // no trapezoid past Max on a decimal grid
        {"x", "0", x, -10, 10, 500, false, std::nullopt},
        {"x^2", "0", [](double v) { return v * v; }, 0, 1, 10, true, std::nullopt},
        {"sin(x)", "cos(x)", [](double v) { return std::sin(v) - std::cos(v); }, -3, 2, 7, true, std::nullopt},
        {"sin(x)", "cos(x)", [](double v) { return std::sin(v) - std::cos(v); }, -3, 2, 7, false, std::nullopt},
        {"PI", "x", [](double v) { return 3.141592653589793 - v; }, 0.1, 0.7, 3, false, std::nullopt},
        // Steps with a point where a formula fails add nothing.
        {"sqrt(x)", "0", [](double v) { return v < 0 ? kNaN : std::sqrt(v); }, -1, 1, 4, true, std::nullopt},
        {"1", "1/x", [](double v) { return v == 0 ? kNaN : 1 - 1 / v; }, -2, 2, 4, false, std::nullopt},
        {"ln(x-100)", "0", [](double) { return kNaN; }, -10, 10, 500, true, 0},
    };
    for (const Case& c : cases) {
        TCurvePair curves(c.y1, c.y2);
        const TIntegral integral = Integrate(curves, TScanGrid(c.min, c.max, c.n), c.absolute);
        ASSERT_FALSE(integral.Pole) << c.y1 << " - " << c.y2;
        const double sum = integral.Sum;
        const double expected = TrapezoidSum(c.d, c.min, c.max, c.n, c.absolute);
        // The tolerance is relative for large sums and an absolute 1e-12 for sums below 1.
        EXPECT_NEAR(sum, expected, 1e-12 * std::max(1.0, std::fabs(expected)))
            << c.y1 << " - " << c.y2 << " on " << c.min << ".." << c.max << " in " << c.n;
        if (c.value) {
            EXPECT_NEAR(sum, *c.value, 1e-9) << c.y1 << " on " << c.min << ".." << c.max;
        }
    }
}

// In each grid below no step can be taken: max - min overflows to infinity, there are zero steps,
// or near 1E16 the step of 0.02 is lost against a spacing of 2.
TEST(Integrate, AnUnusableGridOrAHugeMagnitudeGivesNothingAndEnds) {
    TCurvePair curves("1", "0");
    EXPECT_EQ(Integrate(curves, TScanGrid(-1e308, 1e308, 500), true).Sum, 0);
    EXPECT_EQ(Integrate(curves, TScanGrid(0, 1, 0), true).Sum, 0);
    EXPECT_EQ(Integrate(curves, TScanGrid(1e16, 1e16 + 10, 500), true).Sum, 0);  // 1E16 + h is 1E16
}

// EXPECT_EQ demands a bit-identical sum for every block size compared with the call without a
// block argument, so the order of the additions must not depend on the blocks.
TEST(Integrate, TheSumDoesNotDependOnTheBlocks) {
    for (const std::size_t block : kBlockSizes) {
        TCurvePair curves("sin(x)", "x^2/10");
        const TIntegral reference = Integrate(curves, TScanGrid(-10, 10, 5001), true);
        const TIntegral integral = Integrate(curves, TScanGrid(-10, 10, 5001), true, block);
        EXPECT_EQ(integral.Sum, reference.Sum) << block;
        EXPECT_FALSE(integral.Pole);
    }
}

// A pole here is a sign change through an infinity. Integrate then sets Pole and reports PoleX.
// Every case is run with every block size.
TEST(Integrate, APoleWithAChangeOfSignEndsTheSum) {
    struct Case {
        const char* what;
        const char* y1;
        const char* y2;
        double min, max;
        std::int64_t steps;
        // For example, tan's pole at PI/2 = 1.5707963... is written as "1.570796".
        std::optional<std::string> pole;  // where, rounded to 6 decimals; none: the sum stands
    };
    // For 1/x on -1..1, 500 steps put 0 on a grid point, 499 steps put it between two points, and
    // 3 steps put it in the middle of [-1/3, 1/3]. The cases after the comment change sign through
    // jumps or failures with finite values, or have the pole outside the range.
    const Case cases[] = {
        {"a pole on a grid point", "1/x", "0", -1, 1, 500, "0"},
        {"a pole between grid points", "1/x", "0", -1, 1, 499, "0"},
        {"a pole on a midpoint", "1/x", "0", -1, 1, 3, "0"},
        {"tan", "tan(x)", "0", 0, 3, 500, "1.570796"},
        {"a pole of the second curve", "x", "1/(x-2)", 0, 3, 500, "2"},
        // Crossings and jumps are no pole.
        {"crossings", "sin(x)", "cos(x)", -10, 10, 500, std::nullopt},
        {"a staircase", "int(x)-0.5", "0", 0, 3, 7, std::nullopt},
        {"a jump on a grid point", "sign(x)", "0", -1, 1, 500, std::nullopt},
        {"a gap where a formula fails", "x/sqrt(x^2-1)", "0", -3, 3, 6, std::nullopt},
        {"a pole beyond the range", "1/x", "0", 0.5, 2, 500, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const std::size_t block : kBlockSizes) {
            TCurvePair curves(c.y1, c.y2);
            const TIntegral integral = Integrate(curves, TScanGrid(c.min, c.max, c.steps), true, block);
            EXPECT_EQ(integral.Pole, c.pole.has_value()) << c.what << ", blocks of " << block;
            // PoleX is compared only when both the case and the run have a pole, so a missing pole
            // is reported once, by the check before.
            if (c.pole && integral.Pole) {
                EXPECT_EQ(FormatRounded(integral.PoleX, 6, '.'), *c.pole) << c.what << ", blocks of " << block;
            }
        }
    }
}

// In these cases the count stays between 3 and 15 decimals: 1 and 0 give the floor of 3, and 1e-20
// is capped at 15.
TEST(DecimalsForStep, TellPointsOneStepApart) {
    const struct {
        double h;
        int decimals;
    } cases[] = {{0.04, 3}, {1, 3}, {1e-4, 4}, {2e-6, 6}, {1e-20, 15}, {0, 3}};
    for (const auto& c : cases) EXPECT_EQ(DecimalsForStep(c.h), c.decimals) << c.h;
}

}  // namespace
