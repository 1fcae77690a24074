#include "tools/ZMScanExtrema.h"

#include "engine/ZMMath.h"
#include "tools/ZMRowCap.h"
#include "tools/ZMScanRefine.h"
#include "tools/ZMScanTurns.h"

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
            turns_.Reset();
            return true;
        }
        const int turn = turns_.Add(q);
        return turn == 0 || Bracket(turns_.Turn(), turn > 0);
    }

    // Takes the points from i on for as long as f goes on strictly the way it came, which needs
    // no look at them one by one; returns the index of the first point not taken.
    std::size_t Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n) {
        return turns_.Glide(x, y, ok, i, n);
    }

    TExtremaRun Run;

private:
    // The run of equal values t.First .. t.Last lies above (below) t.Before and t.After.
    bool Bracket(const TTurn& t, bool isMax) {
        const double a = std::max(t.Before.X, grid_.Min());
        const double b = std::min(t.After.X, grid_.Max());
        const double drop = std::max(std::fabs(t.First.Y - t.Before.Y), std::fabs(t.First.Y - t.After.Y));
        const auto found = RefineExtremum(f_, slope_, a, t.First, b, isMax, drop);
        if (!found) return true;
        if (!Run.Rows.empty() && Run.Rows.back().X == found->X) return true;
        return AddRow(Run, TExtremum{isMax, found->X, found->Y});
    }

    TScanFunction& f_;
    TScanFunction* slope_;
    const TScanGrid& grid_;
    TTurnWatch turns_;  // of f; a point where f fails breaks it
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
