#include "tools/ZMScanZeros.h"

#include "tools/ZMRowCap.h"
#include "tools/ZMScanRefine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// The zero scan, fed one step at a time. Each call returns false once the row cap ended it.
class TZeroScan {
public:
    TZeroScan(TScanFunction& f, const TScanGrid& grid, double limit) : f_(f), grid_(grid), limit_(limit) {}

    bool Near(const TScanPoint& p) const { return p.Ok && std::fabs(p.Y) < limit_; }

    // x_0.
    void Start(const TScanPoint& p) {
        Last(p);
        if (Near(p)) Open(p, p.X, false, true);
    }

    // The step from p to q; mid is f at their midpoint when both are near 0, else null.
    bool Step(const TScanPoint& p, const TScanPoint& q, const TScanPoint* mid) {
        const bool nearP = Near(p);
        const bool nearQ = Near(q);
        const bool joined = nearP && nearQ && mid && Near(*mid);
        const bool apart = nearP && nearQ && !joined;
        // q's side of the stretch's best point: where f has left 0 again, or q within the stretch.
        if (open_ && !bestRightKnown_) {
            bestRight_ = apart ? mid->X : q.X;
            bestRightKnown_ = true;
        }
        bool crossed = false;
        if (!apart && SignsDiffer(p, q)) {
            const TSignChange change = ClassifySignChange(f_, p, q, limit_);
            if (change.Kind == TSignChangeKind::Crossing) {
                if (!Add(change.At.X)) return false;
                crossed = true;
            }
        }
        if (open_) {
            crossed_ = crossed_ || (crossed && nearP);
            if (joined) {
                if (std::fabs(q.Y) < std::fabs(best_.Y)) Best(q, p.X, false);
                return true;
            }
            if (!Close()) return false;
        }
        if (nearQ) Open(q, apart ? mid->X : p.X, crossed, false);
        return true;
    }

    // After the last step.
    bool Finish() { return !open_ || Close(); }

    // The last grid point walked; where the run ends.
    void Last(const TScanPoint& p) { Run.End = p.X; }
    TZerosRun Run;

private:
    void Open(const TScanPoint& p, double left, bool crossed, bool atMin) {
        open_ = true;
        crossed_ = crossed;
        Best(p, left, atMin);
    }

    void Best(const TScanPoint& p, double left, bool atMin) {
        best_ = p;
        bestLeft_ = left;
        bestAtMin_ = atMin;
        bestRightKnown_ = false;
    }

    // Ends the open stretch: a touching zero unless a crossing stood for it or |f| falls on
    // beyond Min or the walk's last point.
    bool Close() {
        open_ = false;
        if (crossed_) return true;
        const bool atEnd = !bestRightKnown_;
        if (bestAtMin_ && FallsOn(grid_.Min() - grid_.H())) return true;
        if (atEnd && FallsOn(best_.X + grid_.H())) return true;
        const double left = std::max(bestLeft_, grid_.Min());
        const double right = std::min(atEnd ? best_.X : bestRight_, grid_.Max());
        return Add(GoldenSearch(f_, left, best_, right, TSeek::SmallestMagnitude).Best.X);
    }

    // Whether f at x, one step beyond the best point, stays near 0 on the way there and is
    // smaller still.
    bool FallsOn(double x) {
        const TScanPoint beyond = f_.At(x);
        if (!Near(beyond) || !(std::fabs(beyond.Y) < std::fabs(best_.Y))) return false;
        return Near(f_.At(Midpoint(x, best_.X)));
    }

    bool Add(double x) {
        if (!Run.Rows.empty() && Run.Rows.back() == x) return true;
        return AddRow(Run, x);
    }

    TScanFunction& f_;
    const TScanGrid& grid_;
    double limit_;
    // The open stretch of near points.
    bool open_ = false;
    bool crossed_ = false;   // a crossing in it or in a step into or out of it
    TScanPoint best_;        // its point of least |f|, the first of equals
    double bestLeft_ = 0;    // the bracket around it: the grid point or midpoint beside it
    double bestRight_ = 0;
    bool bestRightKnown_ = false;  // false while it is the last point seen
    bool bestAtMin_ = false;       // it is x_0
};

// The first step from i on that needs a look: one into, within or out of a near point, or a
// change of sign between two points that evaluate; n - 1 when none.
std::size_t NextLook(const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n, double limit) {
    while (i + 1 < n) {
        if (!ok[i]) {
            // Out of a point where f fails only a step into a near point needs a look.
            if (ok[i + 1] && std::fabs(y[i + 1]) < limit) return i;
            ++i;
            continue;
        }
        if (std::fabs(y[i]) < limit) return i;
        // Along the points far from 0 on the side of y[i].
        if (y[i] > 0) {
            while (i + 1 < n && ok[i + 1] && y[i + 1] >= limit) ++i;
        } else {
            while (i + 1 < n && ok[i + 1] && y[i + 1] <= -limit) ++i;
        }
        if (i + 1 == n) break;
        if (ok[i + 1]) return i;  // near 0, or far on the other side
        ++i;
    }
    return i;
}

}  // namespace

TZerosRun FindZerosOf(TScanFunction& f, const TScanGrid& grid, double limit, std::size_t block) {
    TZeroScan scan(f, grid, limit);
    TGridWalk walk(f, grid, block);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> midOf;  // per step of the block, its index among the midpoints
    std::vector<double> midX, midY;
    std::vector<std::uint8_t> midOk;
    const auto stop = [&scan](const TScanPoint& last) {
        scan.Last(last);
        return std::move(scan.Run);
    };
    while (walk.Next()) {
        const std::size_t n = walk.Count();
        const double* const x = walk.X();
        const double* const y = walk.Y();
        const std::uint8_t* const ok = walk.Ok();
        if (walk.First() == 0) scan.Start(walk.Point(0));
        bool midsDone = false;
        for (std::size_t i = NextLook(y, ok, 0, n, limit); i + 1 < n; i = NextLook(y, ok, i + 1, n, limit)) {
            if (!midsDone && (scan.Near(walk.Point(i)) || scan.Near(walk.Point(i + 1)))) {
                // f at the midpoints of the steps between two near points from here on, at once.
                midsDone = true;
                midOf.assign(n, kNone);
                midX.clear();
                for (std::size_t j = i; j + 1 < n; ++j) {
                    if (scan.Near(walk.Point(j)) && scan.Near(walk.Point(j + 1))) {
                        midOf[j] = midX.size();
                        midX.push_back(Midpoint(x[j], x[j + 1]));
                    }
                }
                midY.resize(midX.size());
                midOk.resize(midX.size());
                if (!midX.empty()) f.AtEach(midX.data(), midX.size(), midY.data(), midOk.data());
            }
            const bool hasMid = midsDone && midOf[i] != kNone;
            TScanPoint mid;
            if (hasMid) mid = {midX[midOf[i]], midY[midOf[i]], midOk[midOf[i]] != 0};
            if (!scan.Step(walk.Point(i), walk.Point(i + 1), hasMid ? &mid : nullptr)) return stop(walk.Point(i + 1));
        }
        scan.Last(walk.Point(n - 1));
    }
    scan.Finish();
    return std::move(scan.Run);
}

TZerosRun FindZeros(zm::TExpCal& f, zm::TVarMemory& vars, const TScanGrid& grid, std::size_t block) {
    TFormulaFunction function(f, vars);
    TZerosRun run = FindZerosOf(function, grid, kZeroLimit, block);
    if (grid.Usable()) function.Leave(run.End);
    return run;
}
