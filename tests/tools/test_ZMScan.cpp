// The scan grid, its walk in blocks, and the rounding of scan results.

#include "tools/ZMScan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// Every point is compared with EXPECT_EQ on doubles, so the grid must compute min + k * h exactly
// as written here rather than by summing steps.
TEST(ScanGrid, PointsComeFromTheIndexAndTheLastIsMax) {
    struct Case {
        double min, max;
        std::int64_t steps;
    };
    const Case cases[] = {{-10, 10, 500}, {0, 1, 10}, {-4, 4, 8}, {0.1, 0.7, 3}, {-1e-9, 3e-9, 7}};
    for (const Case& c : cases) {
        const TScanGrid grid(c.min, c.max, c.steps);
        ASSERT_TRUE(grid.Usable()) << c.min << " to " << c.max;
        // H() must be this very quotient, bit for bit.
        const double h = (c.max - c.min) / static_cast<double>(c.steps);
        EXPECT_EQ(grid.H(), h);
        for (std::int64_t k = 0; k < c.steps; ++k) {
            EXPECT_EQ(grid.At(k), c.min + static_cast<double>(k) * h) << k;
            EXPECT_TRUE(grid.HasNext(k)) << k;
        }
        // The last point must be max itself, which can differ in its last bit from min + steps *
        // h.
        EXPECT_EQ(grid.At(c.steps), c.max);
        EXPECT_FALSE(grid.HasNext(c.steps));
    }
}

TEST(ScanGrid, AGridWithoutAFinitePositiveStepIsNotUsable) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double min, max;
        std::int64_t steps;
    };
    // The cases are zero and negative steps, a width of 2E308 that overflows to infinity, equal
    // ends that give h = 0, reversed ends that give a negative h, and an infinite Min.
    const Case cases[] = {{0, 1, 0}, {0, 1, -5}, {-1e308, 1e308, 500}, {1, 1, 10}, {2, 1, 10}, {-inf, 0, 10}};
    for (const Case& c : cases) EXPECT_FALSE(TScanGrid(c.min, c.max, c.steps).Usable()) << c.min << " " << c.steps;
}

TEST(ScanGrid, TheWalkEndsWhereTheMagnitudeSwallowsTheStep) {
    // h is 10 / 500 = 0.02, while doubles near 1E16 lie 2 apart.
    const TScanGrid grid(1e16, 1e16 + 10, 500);
    ASSERT_TRUE(grid.Usable());
    EXPECT_FALSE(grid.HasNext(0));  // 1E16 + 0.02 is 1E16
}

// f(x) = x, counting its evaluations.
class CountingLine final : public TScanFunction {
public:
    // Single points and blocks both add to points, so the count stays right whichever path the
    // walk takes.
    TScanPoint At(double x) override {
        ++points;
        return {x, x, true};
    }
    void AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) override {
        for (std::size_t i = 0; i < count; ++i) {
            ys[i] = xs[i];
            ok[i] = 1;
        }
        points += count;
    }
    std::size_t points = 0;
};

// After the first block, each block begins at the previous block's last index. Since points must
// still come to last + 1, that shared point is evaluated only once.
TEST(GridWalk, BlocksShareTheirEndPointsAndEvaluateEachGridPointOnce) {
    struct Case {
        double min, max;
        std::int64_t steps;
        std::int64_t last;  // the walk's last grid index
    };
    // last is steps where each step moves x, and 0 for the grid near 1E16, whose walk stops at its
    // first point.
    const Case cases[] = {{-10, 10, 500, 500}, {0, 1, 10, 10}, {0.1, 0.7, 3, 3}, {2, 3, 1, 1},
                          {1e16, 1e16 + 10, 500, 0}};
    for (const Case& c : cases) {
        const TScanGrid grid(c.min, c.max, c.steps);
        // With blocks of 2, each block holds one shared point and one new one.
        for (const std::size_t block : {std::size_t{2}, std::size_t{3}, std::size_t{7}, kScanBlock}) {
            CountingLine line;
            TGridWalk walk(line, grid, block);
            std::int64_t next = 0;  // the grid index expected next
            while (walk.Next()) {
                ASSERT_EQ(walk.First(), next == 0 ? 0 : next - 1) << c.steps << " in blocks of " << block;
                for (std::size_t i = 0; i < walk.Count(); ++i) {
                    const std::int64_t k = walk.First() + static_cast<std::int64_t>(i);
                    EXPECT_EQ(walk.X()[i], grid.At(k)) << k;
                    EXPECT_EQ(walk.Y()[i], grid.At(k)) << k;
                }
                // next is one past the block's last index, so next - 1 is the last index
                // evaluated.
                next = walk.First() + static_cast<std::int64_t>(walk.Count());
            }
            EXPECT_EQ(next - 1, c.last) << c.steps << " in blocks of " << block;
            EXPECT_EQ(line.points, static_cast<std::size_t>(c.last + 1)) << c.steps << " in blocks of " << block;
        }
    }
    // With 0 steps the grid is not usable: Next() fails at once and nothing is evaluated.
    CountingLine line;
    TGridWalk none(line, TScanGrid(0, 1, 0));
    EXPECT_FALSE(none.Next());
    EXPECT_EQ(line.points, 0u);
}

TEST(FormatRounded, RoundsToTheAccuracyWithHalvesToEven) {
    struct Case {
        double value;
        std::int32_t accuracy;
        const char* text;
    };
    const Case cases[] = {
        {1.23456, 3, "1.235"},
        {0.125, 2, "0.12"},   // exact halves go to the even neighbour
        {0.375, 2, "0.38"},
        {2.5, 1, "2.5"},
        {0.25, 1, "0.2"},
        {-0.25, 1, "-0.2"},
        // The product as computed in double decides, not the decimal value typed.
        {0.35, 1, "0.4"},     // 3.5: to even
        {2.675, 2, "2.68"},   // 267.5: to even
        {1.415, 2, "1.42"},   // 141.5: to even
        {2.665, 2, "2.66"},   // 266.5: to even
        {1.005, 2, "1"},      // 100.49999999999999
        {0.285, 2, "0.28"},   // 28.499999999999996
        {8.345, 2, "8.35"},   // 834.5000000000001
        {-1.42, 3, "-1.42"},  // no trailing zeros
        {-0.0001, 3, "0"},    // never "-0"
        {-0.0004999, 3, "0"},
        {-0.0005, 3, "0"},    // -0.5 to even is -0
        {0.1 + 0.2, 15, "0.3"},
        {1e-20, 15, "0"},
        {123456789.123456789, 5, "123456789.12346"},
        {9e15, 3, "9E15"},                      // the product is 9E18 < 2^63
        {1e16, 3, "1E16"},                      // the product is 1E19 >= 2^63: the value itself
        {-1e16, 3, "-1E16"},
        {1e300, 15, "1E300"},                   // the product overflows
        {1.23456789, 0, "1.23456789"},          // accuracy outside 1..15: the value itself
        {1.23456789, 16, "1.23456789"},
        {1.23456789, -3, "1.23456789"},
        {0.1234567890123456, 15, "0.123456789012346"},
    };
    // The rounding works on value times ten to the accuracy, sends halves to even, and falls back
    // to the value itself for an accuracy outside 1 to 15 or a product at or beyond 2^63. It
    // writes no trailing zeros, never "-0", and large values in E form.
    for (const Case& c : cases) EXPECT_EQ(FormatRounded(c.value, c.accuracy, '.'), c.text) << c.value << " " << c.accuracy;
    // The third argument is the decimal separator.
    EXPECT_EQ(FormatRounded(-1.23456, 3, ','), "-1,235");
    EXPECT_EQ(FormatRounded(std::numeric_limits<double>::quiet_NaN(), 3, '.'), "NAN");
}

}  // namespace
