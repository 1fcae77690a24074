#include "tools/ZMScanExtrema.h"

#include "engine/ZMMath.h"
#include "tools/ZMRowCap.h"
#include "tools/ZMScanRefine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The extremum scan, fed one point at a time. Add returns false once the row cap ended it.
class TExtremumScan {
public:
    TExtremumScan(TScanFunction& f, TScanFunction* slope, const TScanGrid& grid) : f_(f), slope_(slope), grid_(grid) {}

    bool Add(const TScanPoint& q) {
        if (!q.Ok) {
            run_ = false;
            rising_ = 0;
            return true;
        }
        if (!run_) {
            first_ = last_ = q;
            run_ = true;
            rising_ = 0;
            return true;
        }
        if (q.Y == first_.Y) {
            last_ = q;
            return true;
        }
        const int rising = q.Y > first_.Y ? 1 : -1;
        bool going = true;
        if (rising_ == -rising) going = Bracket(q, rising_ > 0);
        before_ = last_;
        first_ = last_ = q;
        rising_ = rising;
        return going;
    }

    // Takes the points from i on for as long as f goes on strictly the way it came, which needs
    // no look at them one by one; returns the index of the first point not taken.
    std::size_t Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n) {
        if (!run_ || rising_ == 0) return i;
        std::size_t j = i;
        double v = first_.Y;
        if (rising_ > 0) {
            for (; j < n && ok[j] && y[j] > v; ++j) v = y[j];
        } else {
            for (; j < n && ok[j] && y[j] < v; ++j) v = y[j];
        }
        if (j == i) return i;
        before_ = j - i >= 2 ? TScanPoint{x[j - 2], y[j - 2], true} : last_;
        first_ = last_ = TScanPoint{x[j - 1], y[j - 1], true};
        return j;
    }

    TExtremaRun Run;

private:
    // The run first_ .. last_ lies above (below) before_ and q.
    bool Bracket(const TScanPoint& q, bool isMax) {
        const double a = std::max(before_.X, grid_.Min());
        const double b = std::min(q.X, grid_.Max());
        const double drop = std::max(std::fabs(first_.Y - before_.Y), std::fabs(first_.Y - q.Y));
        const auto found = RefineExtremum(f_, slope_, a, first_, b, isMax, drop);
        if (!found) return true;
        if (!Run.Rows.empty() && Run.Rows.back().X == found->X) return true;
        return AddRow(Run, TExtremum{isMax, found->X, found->Y});
    }

    TScanFunction& f_;
    TScanFunction* slope_;
    const TScanGrid& grid_;
    bool run_ = false;    // a run of equal values is open
    TScanPoint first_;    // its first point
    TScanPoint last_;     // its last point
    TScanPoint before_;   // the point before it, when rising_ != 0
    int rising_ = 0;      // how f came to the run: 1 rising, -1 falling, 0 not known
};

}  // namespace

TExtremaRun FindExtremaOf(TScanFunction& f, TScanFunction* slope, const TScanGrid& grid, std::size_t block) {
    TExtremumScan scan(f, slope, grid);
    if (!grid.Usable()) return std::move(scan.Run);
    const auto end = [&scan](double x) {
        scan.Run.End = x;
        return std::move(scan.Run);
    };
    if (!scan.Add(f.At(grid.Min() - grid.H()))) return end(grid.Min() - grid.H());
    TGridWalk walk(f, grid, block);
    double last = grid.Min();
    while (walk.Next()) {
        const std::size_t n = walk.Count();
        std::size_t i = walk.First() == 0 ? 0 : 1;
        while ((i = scan.Glide(walk.X(), walk.Y(), walk.Ok(), i, n)) < n) {
            if (!scan.Add(walk.Point(i))) return end(walk.X()[i]);
            ++i;
        }
        last = walk.X()[n - 1];
    }
    scan.Add(f.At(last + grid.H()));
    return end(last + grid.H());
}

std::unique_ptr<zm::TExpCal> CompileSlope(std::string_view formula, zm::TOperatorLib& operatorLib,
                                          zm::TVarMemory& varMemory, zm::TVarMemory& constMemory) {
    zm::TExpCal f(formula, operatorLib, varMemory, constMemory);
    if (!f.Valid) return nullptr;
    if (f.Derivative() == 0) return nullptr;  // by DiffVariable, x unless set otherwise
    auto slope = std::make_unique<zm::TExpCal>(f.DerivativeText, operatorLib, varMemory, constMemory);
    if (!slope->Valid) return nullptr;
    return slope;
}

TExtremaRun FindExtrema(zm::TExpCal& f, zm::TExpCal* slope, zm::TVarMemory& vars, const TScanGrid& grid,
                        std::size_t block) {
    TFormulaFunction function(f, vars);
    std::optional<TFormulaFunction> slopeFunction;
    if (slope) slopeFunction.emplace(*slope, vars);
    TExtremaRun run = FindExtremaOf(function, slopeFunction ? &*slopeFunction : nullptr, grid, block);
    if (grid.Usable()) function.Leave(run.End);
    return run;
}
