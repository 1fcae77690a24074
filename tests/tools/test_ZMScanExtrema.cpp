// The extremum scan over a table of functions and ranges: brackets across runs of equal values,
// refinement, poles and jumps, the edges of the range, and the row cap.

#include "tools/ZMScanExtrema.h"

#include "ScanCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The extrema of `in`'s formula, refined with its derivative as the report does.
TExtremaRun ScanExtrema(FormulaInX& in, const TScanGrid& grid, std::size_t block = kScanBlock) {
    const auto slope = CompileSlope(in.f.Formula, in.ctx.OperatorLib, in.ctx.VarMemory, in.ctx.ConstMemory);
    return FindExtrema(in.f, slope.get(), in.ctx.VarMemory, grid, block);
}

// "Min x y" or "Max x y", rounded to `accuracy` decimals.
std::vector<std::string> Texts(const TExtremaRun& run, int accuracy) {
    std::vector<std::string> out;
    for (const TExtremum& e : run.Rows)
        out.push_back((e.IsMax ? "Max " : "Min ") + FormatRounded(e.X, accuracy, '.') + " " +
                      FormatRounded(e.Y, accuracy, '.'));
    return out;
}

TEST(ExtremumScan, EachExtremumOnceAtItsRefinedPlace) {
    struct Case {
        const char* what;
        const char* formula;
        double min, max;
        std::int64_t steps;
        std::vector<std::string> extrema;  // rounded to 6 decimals
    };
    const Case cases[] = {
        {"minimum midway between equal grid values", "x^2-3*x", -10, 10, 500, {"Min 1.5 -2.25"}},
        {"minimum between two grid points", "x^2", -10, 10, 499, {"Min 0 0"}},
        {"maximum across a run of equal values", "x-x^2", -10, 10, 20, {"Max 0.5 0.25"}},
        {"the digits the report shows hold", "sin(x)", -7, 7, 500,
         {"Max -4.712389 1", "Min -1.570796 -1", "Max 1.570796 1", "Min 4.712389 -1"}},
        {"maximum and minimum", "x^3-3*x", -10, 10, 500, {"Max -1 2", "Min 1 -2"}},
        {"on a coarse grid", "x^3-3*x", -3, 3, 6, {"Max -1 2", "Min 1 -2"}},
        {"minimum on a grid point", "x^2-2", -10, 10, 500, {"Min 0 -2"}},
        {"a corner", "abs(x)", -10, 10, 499, {"Min 0 0"}},
        {"a corner off the grid", "abs(x-0.5)/100000", 0, 1, 3, {"Min 0.5 0"}},
        {"a flat bottom", "(x^2-1)/10000", -2, 2, 8, {"Min 0 -0.0001"}},
        // At Min and Max the neighbours lie outside; the extremum stays inside [Min, Max].
        {"extremum at Min", "x^2", 0, 1, 4, {"Min 0 0"}},
        {"extremum at Max", "(x-1)^2+1", 0, 1, 4, {"Min 1 1"}},
        {"the least value in range where the minimum lies before Min", "x^2", 0.1, 1, 4, {"Min 0.1 0.01"}},
        // Poles and jumps give none.
        {"poles", "tan(x)", -10, 10, 500, {}},
        {"a pole", "1/x", -10, 10, 500, {}},
        {"a pole on a coarse grid", "1/x", -1, 1, 3, {}},
        {"a pole between grid points", "1/(x-0.1)", -1, 1, 4, {}},
        {"a pole without a sign change", "1/(x-0.1)^2", -1, 1, 4, {}},
        {"a staircase", "int(x)", -10, 10, 500, {}},
        {"a saw", "frac(x)", 0, 3, 30, {}},
        {"a jump", "-sign(x)*0.5+0.2", -10, 10, 500, {}},
        {"a corner on the grid", "abs(x-0.5)/100000", 0, 1, 4, {"Min 0.5 0"}},
        // Nothing rises and falls.
        {"a line", "x", -4, 4, 8, {}},
        {"a line on a decimal grid", "x-0.3", 0, 1, 10, {}},
        {"a line to Max", "x-4", -4, 4, 8, {}},
        {"a flat line", "(x-0.3)/10000", 0, 1, 5, {}},
        {"a constant", "2", -1, 1, 4, {}},
        {"zero function", "0", -1, 1, 4, {}},
        {"small constant", "0.00005", 0, 2, 2, {}},
        {"f fails at Min", "ln(x)", 0, 2, 2, {}},
        {"range near 1E16 ends", "x-10000000000000000", 1e16, 1e16 + 10, 500, {}},
        {"a gap where f fails", "x/sqrt(x^2-1)", -3, 3, 6, {}},
        {"every point fails", "ln(x-100)", -10, 10, 500, {}},
        {"h not finite", "x^2", -1e308, 1e308, 500, {}},
    };
    for (const Case& c : cases) {
        for (const std::size_t block : kBlockSizes) {
            FormulaInX in(c.formula);
            ASSERT_TRUE(in.f.Valid) << c.what;
            const TExtremaRun run = ScanExtrema(in, TScanGrid(c.min, c.max, c.steps), block);
            EXPECT_EQ(Texts(run, 6), c.extrema) << c.what << ", blocks of " << block;
            EXPECT_FALSE(run.Limited) << c.what;
        }
    }
}

TEST(ExtremumScan, ReportedDigitsHoldAtEveryAccuracy) {
    struct Case {
        const char* formula;
        double min, max;
        std::int64_t steps;
        int accuracy;
        std::vector<std::string> extrema;
    };
    const Case cases[] = {
        {"sin(x)", -7, 7, 500, 3, {"Max -4.712 1", "Min -1.571 -1", "Max 1.571 1", "Min 4.712 -1"}},
        // The doubles nearest -3PI/2, -PI/2, PI/2 and 3PI/2, rounded.
        {"sin(x)", -7, 7, 500, 15,
         {"Max -4.71238898038469 1", "Min -1.5707963267949 -1", "Max 1.5707963267949 1", "Min 4.71238898038469 -1"}},
        {"x^2-3*x", -10, 10, 500, 10, {"Min 1.5 -2.25"}},
        {"x^2-3*x", -10, 10, 500, 15, {"Min 1.5 -2.25"}},
        {"x^3-3*x", -10, 10, 500, 15, {"Max -1 2", "Min 1 -2"}},
        {"x-x^2", -10, 10, 20, 15, {"Max 0.5 0.25"}},
        {"exp(x)*(x-2)", -10, 10, 500, 15, {"Min 1 -2.71828182845905"}},
        // Without a derivative the corner converges by golden section alone.
        {"abs(x)", -10, 10, 499, 15, {"Min 0 0"}},
    };
    for (const Case& c : cases) {
        FormulaInX in(c.formula);
        const TExtremaRun run = ScanExtrema(in, TScanGrid(c.min, c.max, c.steps));
        EXPECT_EQ(Texts(run, c.accuracy), c.extrema) << c.formula << " at accuracy " << c.accuracy;
    }
}

TEST(ExtremumScan, XEndsOneStepBeyondMax) {
    FormulaInX in("x^2");
    in.ctx.VarMemory.SetValue("x", 7);
    ScanExtrema(in, TScanGrid(-2, 2, 4));
    EXPECT_EQ(in.ctx.VarMemory.GetValue("x"), 3);
}

TEST(ExtremumScan, StopsAtTheRowCap) {
    // On [0, steps] cos(PI*x) is 1 and -1 in turn at the grid points: an extremum at each.
    const struct {
        std::int64_t steps;
        std::size_t extrema;
        bool limited;
    } cases[] = {{99999, 100000, false}, {100000, 100000, true}, {100001, 100000, true}};
    for (const auto& c : cases) {
        FormulaInX in("cos(PI*x)");
        const TScanGrid grid(0, static_cast<double>(c.steps), c.steps);
        const TExtremaRun run = ScanExtrema(in, grid);
        EXPECT_EQ(run.Rows.size(), c.extrema) << c.steps;
        EXPECT_EQ(run.Limited, c.limited) << c.steps;
    }
}

}  // namespace
