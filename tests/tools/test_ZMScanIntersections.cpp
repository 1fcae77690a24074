// The intersection scan over a table of pairs and ranges: each crossing or touching point once at
// its refined x with Y1 there, poles, the edges of the range, and the row cap.

#include "tools/ZMScanIntersections.h"

#include "ScanCases.h"
#include "tools/ZMCurvePair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// "x y", rounded to `accuracy` decimals.
std::vector<std::string> Texts(const TIntersectionRun& run, int accuracy) {
    // Rows are compared as strings such as "0.785 0.707", so rounding to `accuracy` decides what
    // counts as equal.
    std::vector<std::string> out;
    for (const auto& [x, y] : run.Rows)
        out.push_back(FormatRounded(x, accuracy, '.') + " " + FormatRounded(y, accuracy, '.'));
    return out;
}

// Every case must parse before it is scanned, and it is run with each block size. None of them
// comes near the row cap, so Limited must stay false.
TEST(IntersectionScan, EachIntersectionOnceWhereItLies) {
    struct Case {
        const char* what;
        const char* y1;
        const char* y2;
        double min, max;
        std::int64_t steps;
        // Each row holds an intersection's x and Y1 there. For example, sin = cos at PI/4 =
        // 0.785..., where sin is 0.707....
        std::vector<std::string> rows;  // rounded to 3 decimals
    };
    // The steep case 10*x = 0.05 crosses at 0.005, between the grid points 0 and 0.5, so the
    // reported x comes from refinement. Curves that stay within the limit give one row at Min.
    // Poles and a non-finite h give no rows.
    const Case cases[] = {
        {"crossings on the default grid", "sin(x)", "cos(x)", -10, 10, 5000,
         {"-8.639 -0.707", "-5.498 0.707", "-2.356 -0.707", "0.785 0.707", "3.927 -0.707", "7.069 0.707"}},
        {"a touching point", "x^2", "0", -10, 10, 5000, {"0 0"}},
        {"a touching point between grid points", "x^2", "0", -10, 10, 499, {"0 0"}},
        {"a touching point between coarse grid points", "x^2", "0", -10, 10, 49, {"0 0"}},
        {"a domain edge between grid points", "sqrt(x)", "0", -10, 10, 499, {"0 0"}},
        {"one crossing in a long stretch within the limit", "x", "1.0001*x+0.0001", -10, 10, 5000, {"-1 -1"}},
        {"crossings refined", "x^3-3*x", "x^2", -10, 10, 5000, {"-1.303 1.697", "0 0", "2.303 5.303"}},
        {"a parabola and a line", "x^2", "x+2", -10, 10, 5000, {"-1 1", "2 4"}},
        {"multiples of PI, none at the poles", "tan(x)", "0", -10, 10, 5000,
         {"-9.425 0", "-6.283 0", "-3.142 0", "0 0", "3.142 0", "6.283 0", "9.425 0"}},
        {"crossing on a grid point", "x", "0", -10, 10, 5000, {"0 0"}},
        {"steep crossing between grid points", "10*x", "0.05", -1, 1, 4, {"0.005 0.05"}},
        {"steep crossing in the last step", "10*x", "9.5", -1, 1, 4, {"0.95 9.5"}},
        {"steep crossing jumping over the limit", "10*x", "1.02", -10, 10, 5000, {"0.102 1.02"}},
        {"crossing next to a grid point within the limit", "x", "0.255", 0, 1, 4, {"0.255 0.255"}},
        {"crossing between fine grid points", "x", "0.305", 0.2, 0.4, 20, {"0.305 0.305"}},
        {"PI is 3.141592653589793", "PI", "x", 3, 4, 100, {"3.142 3.142"}},
        // Curves closer than the limit all along touch once, at the first point.
        {"parallel curves closer than the limit", "1", "1.005", 0, 1, 4, {"0 1"}},
        {"a pole", "1/(x-0.1)", "0", -1, 1, 4, {}},
        {"a pole of the second curve", "0", "1/(x-0.1)", -1, 1, 4, {}},
        {"no crossing across a gap where a formula fails", "x/sqrt(x^2-1)", "0", -3, 3, 6, {}},
        {"a formula failing on part of the range", "sqrt(x)", "x/1000", -1, 1, 4, {"0 0"}},
        // Intersections at Min and Max count.
        {"crossing at Min", "x", "0", 0, 1, 4, {"0 0"}},
        {"crossing at the last point below Max", "x", "0.75", 0, 1, 4, {"0.75 0.75"}},
        {"crossing at Max", "x", "1", 0, 1, 4, {"1 1"}},
        {"crossings inside and at Max", "x^2", "x", -1, 1, 4, {"0 0", "1 1"}},
        {"range near 1E16 ends", "x", "x", 1e16, 1e16 + 10, 500, {"1E16 1E16"}},
        {"h not finite", "x", "x", -1e308, 1e308, 500, {}},
    };
    for (const Case& c : cases) {
        for (const std::size_t block : kBlockSizes) {
            TCurvePair curves(c.y1, c.y2);
            ASSERT_EQ(curves.IllegalMessage(), "") << c.what;
            const TIntersectionRun run = FindIntersections(curves, TScanGrid(c.min, c.max, c.steps), block);
            EXPECT_EQ(Texts(run, 3), c.rows) << c.what << ", blocks of " << block;
            EXPECT_FALSE(run.Limited) << c.what;
        }
    }
}

// The roots of x(x^2 - x - 3) are (1 ± sqrt 13) / 2 = -1.30278 and 2.30278. The grid step here is
// 0.004, so five correct decimals show that the x was refined.
TEST(IntersectionScan, RefinedRowsHoldMoreDigits) {
    TCurvePair curves("x^3-3*x", "x^2");
    const TIntersectionRun run = FindIntersections(curves, TScanGrid(-10, 10, 5000));
    EXPECT_EQ(Texts(run, 5), (std::vector<std::string>{"-1.30278 1.69722", "0 0", "2.30278 5.30278"}));
}

// There are 100000 crossings in 100000 steps, which just fit the cap. A step more would be one row
// too many, so the run stops at 100000 rows with Limited set.
TEST(IntersectionScan, StopsAtTheRowCap) {
    // On [0, steps] cos(PI*x) - 0 changes sign in every step.
    const struct {
        std::int64_t steps;
        std::size_t rows;
        bool limited;
    } cases[] = {{100000, 100000, false}, {100001, 100000, true}};
    for (const auto& c : cases) {
        TCurvePair curves("cos(PI*x)", "0");
        const TIntersectionRun run = FindIntersections(curves, TScanGrid(0, static_cast<double>(c.steps), c.steps));
        EXPECT_EQ(run.Rows.size(), c.rows) << c.steps;
        EXPECT_EQ(run.Limited, c.limited) << c.steps;
    }
}

}  // namespace
