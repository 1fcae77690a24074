#include "tools/ZMScanIntegral.h"

#include "tools/ZMCurvePair.h"
#include "tools/ZMScanRefine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// Where a run of trapezoids ended.
struct TTrapezoids {
    double Sum;
    std::size_t At;    // the point whose sign differs from the last one's, or the block's end
    std::size_t Last;  // the last point before it that evaluated, or the block's end when none
};

// Adds to sum the trapezoids of the steps into points i, i + 1, ... for as long as the points
// that evaluate keep the sign `below` (from the first of them on, when `known` is false).
TTrapezoids AddTrapezoids(const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n, double h,
                          bool absolute, bool known, bool below, double sum) {
    std::size_t last = n;
    for (; i < n; ++i) {
        if (!ok[i]) continue;
        if (ok[i - 1]) {
            const double term = (y[i - 1] + y[i]) * h / 2;
            sum += absolute ? std::fabs(term) : term;
        }
        if (!known) {
            known = true;
            below = std::signbit(y[i]);
        } else if (std::signbit(y[i]) != below) {
            break;
        }
        last = i;
    }
    return {sum, i, last};
}

// The sum of the block's trapezoids when every point of it evaluated and none changes sign from
// `below`; nothing when one does.
std::optional<double> AddSteadyBlock(const double* y, const std::uint8_t* ok, std::size_t n, double h, bool absolute,
                                     bool below, double sum) {
    unsigned bad = 0;
    const std::uint64_t sign = below ? 1 : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(y[i]);
        bad += static_cast<unsigned>(ok[i] == 0) + static_cast<unsigned>((bits >> 63) != sign);
    }
    if (bad != 0) return std::nullopt;
    if (absolute) {
        for (std::size_t i = 1; i < n; ++i) sum += std::fabs((y[i - 1] + y[i]) * h / 2);
    } else {
        for (std::size_t i = 1; i < n; ++i) sum += (y[i - 1] + y[i]) * h / 2;
    }
    return sum;
}

}  // namespace

TIntegral Integrate(TCurvePair& curves, const TScanGrid& grid, bool absolute, std::size_t block) {
    TIntegral result;
    TGridWalk walk(curves, grid, block);
    TScanPoint lastOk;  // the last point where both formulas evaluated
    while (walk.Next()) {
        const std::size_t n = walk.Count();
        if (walk.First() == 0 && walk.Ok()[0]) lastOk = walk.Point(0);
        if (lastOk.Ok) {
            const auto steady =
                AddSteadyBlock(walk.Y(), walk.Ok(), n, grid.H(), absolute, std::signbit(lastOk.Y), result.Sum);
            if (steady) {
                result.Sum = *steady;
                lastOk = walk.Point(n - 1);
                continue;
            }
        }
        for (std::size_t i = 1; i < n; ++i) {
            const TTrapezoids run = AddTrapezoids(walk.Y(), walk.Ok(), i, n, grid.H(), absolute, lastOk.Ok,
                                                  std::signbit(lastOk.Y), result.Sum);
            result.Sum = run.Sum;
            i = run.At;
            if (run.Last != n) lastOk = walk.Point(run.Last);
            if (i == n) break;
            const TSignChange change = ClassifySignChange(curves, lastOk, walk.Point(i), 0);
            if (change.Kind == TSignChangeKind::Pole) {
                result.Pole = true;
                result.PoleX = change.At.X;
                return result;
            }
            lastOk = walk.Point(i);
        }
    }
    return result;
}

int DecimalsForStep(double h) {
    if (!(h > 0) || !std::isfinite(h)) return 3;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(h))), 3, 15);
}
