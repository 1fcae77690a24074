// The zero scan over a table of functions and ranges: crossings, touching zeros, jumps, poles,
// the edges of the range, and the row cap.

#include "tools/ZMScanZeros.h"

#include "ScanCases.h"
#include "tools/ZMRowCap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ZeroCase {
    const char* what;
    const char* formula;
    double min, max;
    std::int64_t steps;
    std::vector<std::string> zeros;  // rounded to 9 decimals
};

void ExpectZeros(const ZeroCase& c) {
    for (const std::size_t block : kBlockSizes) {
        FormulaInX in(c.formula);
        ASSERT_TRUE(in.f.Valid) << c.what;
        const TZerosRun run = FindZeros(in.f, in.ctx.VarMemory, TScanGrid(c.min, c.max, c.steps), block);
        EXPECT_EQ(Rounded(run.Rows, 9), c.zeros) << c.what << ", blocks of " << block;
        EXPECT_FALSE(run.Limited) << c.what;
    }
}

TEST(ZeroScan, EachZeroOnceWhereItLies) {
    const ZeroCase cases[] = {
        // Neighbouring near-zero grid points with f far from 0 between them are two zeros.
        {"two zeros on neighbouring grid points", "x-x^2", -10, 10, 20, {"0", "1"}},
        {"a zero on every grid point", "sin(PI*x)", -10, 10, 20,
         {"-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
          "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        // Each crossing inside one stretch of near-zero points is its own zero.
        {"two crossings in one flat stretch", "(x-0.1)*(x-0.2)*0.001", -1, 1, 100000, {"0.1", "0.2"}},
        {"two close crossings", "x^2-0.000001", -10, 10, 1000000, {"-0.001", "0.001"}},
        {"crossings between grid points", "x^3-3*x", -10, 10, 500, {"-1.732050808", "0", "1.732050808"}},
        {"crossings on a coarse grid", "x^3-3*x", -3, 3, 6, {"-1.732050808", "0", "1.732050808"}},
        {"crossings between grid points, finer", "x^2-2", -10, 10, 500, {"-1.414213562", "1.414213562"}},
        {"a steep line", "1E12*(x-1/3)", -10, 10, 500, {"0.333333333"}},
        {"a steeper line", "1E20*x-1E20/3", -10, 10, 500, {"0.333333333"}},
        {"root on an exact grid point", "x", -4, 4, 8, {"0"}},
        {"root on a decimal grid point", "x-0.3", 0, 1, 10, {"0.3"}},
        {"root between decimal grid points", "x-0.25", 0, 1, 10, {"0.25"}},
        {"a sign change within a stretch", "(x-0.3)/10000", 0, 1, 5, {"0.3"}},
        {"a sign change out of a stretch", "(x-0.26)/1000", 0, 1, 4, {"0.26"}},
        {"two stretches", "(x^2-1)/10000", -2, 2, 8, {"-1", "1"}},
        // Touching zeros: one each, at the least |f|, refined between grid points.
        {"a touching zero on a grid point", "x^2", -10, 10, 500, {"0"}},
        {"a touching zero between grid points", "(x-0.3)^2/100", 0, 1, 4, {"0.3"}},
        {"a touching zero on a small grid", "x^2", -1, 1, 4, {"0"}},
        {"a touching zero at Min", "x^2", 0, 1, 4, {"0"}},
        {"a minimum of |f| within the limit", "x^2+0.00005", -1, 1, 4, {"0"}},
        {"a stretch at its least |f|", "abs(x-0.5)/100000", 0, 1, 4, {"0.5"}},
        {"the zero at the edge of the domain", "sqrt(x)", -10, 10, 500, {"0"}},
        {"f fails at Min", "ln(x)", 0, 2, 2, {"1"}},
        // Zeros that touch 0 between grid points whose values stay above the limit.
        {"a touching zero between grid points", "x^2", -10, 10, 499, {"0"}},
        {"a corner touching 0 between grid points", "abs(x)", -10, 10, 499, {"0"}},
        {"a square-root cusp touching 0 off the middle of a step", "sqrt(abs(x-0.1))", -10, 10, 499, {"0.1"}},
        {"a crossing and a touching zero between grid points", "(x-1)^2*(x+2)", -10, 10, 333, {"-2", "1"}},
        {"a touching zero in the first step", "x^2", -0.01, 1, 5, {"0"}},
        {"a touching zero in the last step", "x^2", -1, 0.01, 5, {"0"}},
        {"two crossings between the same grid points", "x^2-0.000001", -10, 10, 499, {"-0.001", "0.001"}},
        {"two crossings between joined near grid points", "x^2-0.000001", -10, 10, 4999, {"-0.001", "0.001"}},
        {"a dip that stays above the limit", "x^2+0.001", -10, 10, 499, {}},
        {"a dip that stays above the limit, on the grid", "x^2+0.001", -10, 10, 500, {}},
        {"a dip to a jump that never reaches 0", "frac(x)-1", 0.05, 2.95, 29, {}},
        // Zeros at an edge of the domain between grid points.
        {"the domain edge between grid points", "sqrt(x)", -10, 10, 499, {"0"}},
        {"a domain edge on the right", "sqrt(-x)", -10, 10, 499, {"0"}},
        {"a domain edge off the grid", "sqrt(x-1/3)", -10, 10, 500, {"0.333333333"}},
        {"a domain edge off a coarse grid", "sqrt(x-1/3)", 0, 1, 2, {"0.333333333"}},
        {"a domain edge away from 0", "sqrt(x)+1", -10, 10, 499, {}},
        {"a crossing next to the domain edge", "sqrt(x)-0.001", -10, 10, 499, {"1E-6"}},
        // A constant within the limit is one zero, at its first point.
        {"zero function", "0", -1, 1, 4, {"-1"}},
        {"small constant", "0.00005", 0, 2, 2, {"0"}},
        // Jumps and poles change sign without coming near 0.
        {"a staircase", "int(x)-0.5", 0, 3, 7, {}},
        {"a staircase on a coarse grid", "int(x)-0.5", 0.25, 2.25, 4, {}},
        {"a saw keeps its crossings only", "frac(x)-0.5", 0, 3, 30, {"0.5", "1.5", "2.5"}},
        {"a jump at a grid point", "-sign(x)*0.5+0.2", -10, 10, 500, {}},
        {"poles on the grid", "tan(x)", -3, 3, 500, {"0"}},
        {"a pole on a grid point", "1/x", -10, 10, 500, {}},
        {"a pole between grid points", "1/x", -10, 10, 499, {}},
        {"a pole on a midpoint", "1/x", -1, 1, 3, {}},
        {"a pole between midpoints", "1/(x-0.1)", -1, 1, 4, {}},
        {"a pole without a sign change", "1/(x-0.1)^2", -1, 1, 4, {}},
        {"no zero across a gap where f fails", "x/sqrt(x^2-1)", -3, 3, 6, {}},
        // Small values that keep falling past Min or Max are no zero.
        {"falling past Min", "exp(x)", -10, 10, 500, {}},
        {"falling past Max", "exp(-x)", -10, 10, 500, {}},
        // Zeros at Min and Max count; beyond them not.
        {"root at Min", "x+4", -4, 4, 8, {"-4"}},
        {"root at Max", "x-4", -4, 4, 8, {"4"}},
        {"zeros at both ends", "sin(PI*x)", 0, 1, 7, {"0", "1"}},
        {"root beyond Max", "x-4.5", -4, 4, 8, {}},
        {"no zero at all", "(x-1)^2+1", 0, 1, 4, {}},
        {"a constant", "2", -1, 1, 4, {}},
        {"every point fails", "ln(x-100)", -10, 10, 500, {}},
        {"range near 1E16 ends", "x-10000000000000000", 1e16, 1e16 + 10, 500, {"1E16"}},
        {"h not finite", "x", -1e308, 1e308, 500, {}},
    };
    for (const ZeroCase& c : cases) ExpectZeros(c);
}

TEST(ZeroScan, ReportedDigitsHoldOnACoarseAndAFineGrid) {
    struct Case {
        const char* formula;
        std::int64_t steps;  // on [-10, 10]
        std::vector<std::string> accuracy3;
        std::vector<std::string> accuracy6;
    };
    const std::vector<std::string> cubic3 = {"-1.732", "0", "1.732"};
    const std::vector<std::string> cubic6 = {"-1.732051", "0", "1.732051"};
    const std::vector<std::string> sine3 = {"-9.371", "-6.362", "-2.973", "-0.741", "0.741", "2.973", "6.362", "9.371"};
    const std::vector<std::string> sine6 = {"-9.371399", "-6.36186",  "-2.972585", "-0.740841",
                                            "0.740841",  "2.972585", "6.36186",   "9.371399"};
    const Case cases[] = {
        {"x^3-3*x", 500, cubic3, cubic6},
        {"x^3-3*x", 1000000, cubic3, cubic6},
        {"sin(x)*x-0.5", 500, sine3, sine6},
        {"sin(x)*x-0.5", 1000000, sine3, sine6},
    };
    for (const Case& c : cases) {
        FormulaInX in(c.formula);
        const TZerosRun run = FindZeros(in.f, in.ctx.VarMemory, TScanGrid(-10, 10, c.steps));
        EXPECT_EQ(Rounded(run.Rows, 3), c.accuracy3) << c.formula << " " << c.steps;
        EXPECT_EQ(Rounded(run.Rows, 6), c.accuracy6) << c.formula << " " << c.steps;
    }
}

TEST(ZeroScan, RoundingThatFlickersAroundATouchingZeroIsNoCrossing) {
    // Near these touching zeros the computed f falls below 0 here and there by a rounding.
    const struct {
        const char* formula;
        std::int64_t steps;  // on [-10, 10]
        std::vector<std::string> zeros;
    } cases[] = {
        {"exp(x)-1-x", 499, {"0"}},
        {"x^2-0.2*x+0.01", 499, {"0.1"}},
        {"x^2-0.2*x+0.01", 4999, {"0.1"}},  // the grid points next to it are near 0
        {"x^2-2*PI*x+PI^2", 333, {"3.141593"}},
    };
    for (const auto& c : cases) {
        FormulaInX in(c.formula);
        const TZerosRun run = FindZeros(in.f, in.ctx.VarMemory, TScanGrid(-10, 10, c.steps));
        EXPECT_EQ(Rounded(run.Rows, 6), c.zeros) << c.formula << " " << c.steps;
    }
}

TEST(ZeroScan, XEndsAtTheLastGridPoint) {
    // Also where the scan looks between grid points and beyond Min and Max.
    const struct {
        const char* formula;
        std::int64_t steps;  // on [-2, 2]
        std::vector<std::string> zeros;
    } cases[] = {{"x^2-1", 4, {"-1", "1"}}, {"x^2", 3, {"0"}}, {"sqrt(x)", 3, {"0"}}, {"x^2", 4, {"0"}}};
    for (const auto& c : cases) {
        FormulaInX in(c.formula);
        in.ctx.VarMemory.SetValue("x", 7);
        const TZerosRun run = FindZeros(in.f, in.ctx.VarMemory, TScanGrid(-2, 2, c.steps));
        EXPECT_EQ(Rounded(run.Rows, 9), c.zeros) << c.formula;
        EXPECT_EQ(in.ctx.VarMemory.GetValue("x"), 2) << c.formula;
        EXPECT_EQ(in.ctx.VarMemory.Count(), 2) << c.formula;
    }
}

TEST(ZeroScan, StopsAtTheRowCap) {
    // On [0, steps] cos(PI*x) is 1 and -1 in turn at the grid points: a zero in every step.
    const struct {
        std::int64_t steps;
        std::size_t zeros;
        bool limited;
    } cases[] = {{99999, 99999, false}, {100000, 100000, false}, {100001, 100000, true}};
    for (const auto& c : cases) {
        FormulaInX in("cos(PI*x)");
        const TZerosRun run = FindZeros(in.f, in.ctx.VarMemory, TScanGrid(0, static_cast<double>(c.steps), c.steps));
        EXPECT_EQ(run.Rows.size(), c.zeros) << c.steps;
        EXPECT_EQ(run.Limited, c.limited) << c.steps;
    }
}

}  // namespace
