#include "tools/ZMScanZeros.h"

#include "tools/ZMRowCap.h"
#include "tools/ZMScanDips.h"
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

    // The step from p to q where f evaluates, far from 0, on one side only: a zero where f at the
    // edge of its domain is near 0, or a crossing on the way there, which then stands for it.
    bool Edge(const TScanPoint& p, const TScanPoint& q) {
        const TScanPoint& inside = p.Ok ? p : q;
        const TDomainEdge edge = BisectEdge(f_, inside, p.Ok ? q.X : p.X);
        if (edge.Turned) {
            const bool rising = edge.Same.X < edge.Other.X;
            const TSignChange change =
                ClassifySignChange(f_, rising ? edge.Same : edge.Other, rising ? edge.Other : edge.Same, limit_);
            return change.Kind != TSignChangeKind::Crossing || Add(change.At.X);
        }
        return !Near(edge.Last) || Add(edge.Last.X);
    }

    // A bottom of |f| between grid points on one side of 0: where it may come near 0 (were |f|
    // convex there, it could fall at most the larger rise out of the bottom below it; twice that
    // leaves room), f is refined towards 0 inside [Min, Max], and a touching zero counts only
    // where f does not jump there.
    bool Dip(const TDip& d) {
        const double bottom = std::fabs(d.First.Y);
        const double drop = std::max(std::fabs(d.Before.Y), std::fabs(d.After.Y)) - bottom;
        if (!(bottom - 2 * drop < limit_)) return true;
        const TScanPoint& lo = d.Before.X < grid_.Min() ? d.First : d.Before;
        const TScanPoint& hi = d.After.X > grid_.Max() ? d.Last : d.After;
        return TowardZero(lo, d.First, hi, ContinuityTolerance(drop, bottom));
    }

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
        const TScanPoint lo = left == best_.X ? best_ : f_.At(left);
        const TScanPoint hi = right == best_.X ? best_ : f_.At(right);
        if (OnSideOf(best_, lo) && OnSideOf(best_, hi)) return TowardZero(lo, best_, hi, -1);
        return Add(GoldenSearch(f_, left, best_, right, TSeek::SmallestMagnitude).Best.X);
    }

    static bool OnSideOf(const TScanPoint& p, const TScanPoint& q) {
        return q.Ok && std::signbit(q.Y) == std::signbit(p.Y);
    }

    // f refined from `start` towards 0 inside [lo.X, hi.X], where the three evaluate on one
    // side of 0. Where f comes to the other side, each crossing on the way there and back is a
    // zero, both only where f keeps to the other side between them (rounding that flickers
    // around a touching zero does not). Else the point nearest 0 is one touching zero where it
    // is near 0, and, unless `tolerance` is negative, where f moves no further than that around
    // it (no jump).
    bool TowardZero(const TScanPoint& lo, const TScanPoint& start, const TScanPoint& hi, double tolerance) {
        if (start.Y == 0) return Add(start.X);
        TGoldenSearch g = GoldenSearchTowardZero(f_, lo, start, hi, limit_);
        if (g.Best.Y != 0 && SignsDiffer(start, g.Best)) {
            const TScanPoint best = g.Best;
            const TSignChange in = ClassifySignChange(f_, best.X > start.X ? start : lo, best, limit_);
            const TSignChange out = ClassifySignChange(f_, best, best.X < start.X ? start : hi, limit_);
            const bool crossIn = in.Kind == TSignChangeKind::Crossing;
            const bool crossOut = out.Kind == TSignChangeKind::Crossing;
            if (!crossIn || !crossOut || StaysOnSide(in.At.X, out.At.X, std::signbit(best.Y))) {
                if (crossIn && !Add(in.At.X)) return false;
                return !crossOut || Add(out.At.X);
            }
            g = GoldenSearch(f_, lo.X, start, hi.X, TSeek::SmallestMagnitude);
        }
        if (!Near(g.Best)) return true;
        if (tolerance >= 0 && !ContinuousAround(f_, g, tolerance)) return true;
        return Add(g.Best.X);
    }

    // Whether f at x, one step beyond the best point, stays near 0 on the way there and is
    // smaller still.
    bool FallsOn(double x) {
        const TScanPoint beyond = f_.At(x);
        if (!Near(beyond) || !(std::fabs(beyond.Y) < std::fabs(best_.Y))) return false;
        return Near(f_.At(Midpoint(x, best_.X)));
    }

    // Whether f evaluates at points spread evenly between a and b, all on the side `below` of 0
    // and none at 0.
    bool StaysOnSide(double a, double b, bool below) {
        constexpr int kParts = 8;
        for (int i = 1; i < kParts; ++i) {
            const TScanPoint p = f_.At(a + (b - a) * i / kParts);
            if (!p.Ok || p.Y == 0 || std::signbit(p.Y) != below) return false;
        }
        return true;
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

}  // namespace

TZerosRun FindZerosOf(TScanFunction& f, const TScanGrid& grid, double limit, std::size_t block) {
    TZeroScan scan(f, grid, limit);
    if (!grid.Usable()) return std::move(scan.Run);
    TDipWatch dips(limit);
    // The point before Min, for a bottom of |f| at Min.
    dips.Add(f.At(grid.Min() - grid.H()));
    TGridWalk walk(f, grid, block);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> midOf;  // per step of the block, its index among the midpoints
    std::vector<double> midX, midY;
    std::vector<std::uint8_t> midOk;
    const auto stop = [&scan](const TScanPoint& last) {
        scan.Last(last);
        return std::move(scan.Run);
    };
    double last = grid.Min();
    while (walk.Next()) {
        const std::size_t n = walk.Count();
        const double* const x = walk.X();
        const double* const y = walk.Y();
        const std::uint8_t* const ok = walk.Ok();
        if (walk.First() == 0) {
            scan.Start(walk.Point(0));
            dips.Add(walk.Point(0));
        }
        bool midsDone = false;
        for (std::size_t i = 1; i < n; ++i) {
            // Along far points where |f| keeps its way no step needs a look, nor along failures.
            i = dips.Glide(x, y, ok, i, n);
            while (i < n && !ok[i] && !ok[i - 1]) ++i;
            if (i == n) break;
            const TScanPoint p = walk.Point(i - 1);
            const TScanPoint q = walk.Point(i);
            const bool nearStep = scan.Near(p) || scan.Near(q);
            if (nearStep || SignsDiffer(p, q)) {
                if (nearStep && !midsDone) {
                    // f at the midpoints of the steps between two near points from here on, at once.
                    midsDone = true;
                    midOf.assign(n, kNone);
                    midX.clear();
                    for (std::size_t j = i - 1; j + 1 < n; ++j) {
                        if (scan.Near(walk.Point(j)) && scan.Near(walk.Point(j + 1))) {
                            midOf[j] = midX.size();
                            midX.push_back(Midpoint(x[j], x[j + 1]));
                        }
                    }
                    midY.resize(midX.size());
                    midOk.resize(midX.size());
                    if (!midX.empty()) f.AtEach(midX.data(), midX.size(), midY.data(), midOk.data());
                }
                const std::size_t k = midsDone ? midOf[i - 1] : kNone;
                TScanPoint mid;
                if (k != kNone) mid = {midX[k], midY[k], midOk[k] != 0};
                if (!scan.Step(p, q, k != kNone ? &mid : nullptr)) return stop(q);
            } else if (p.Ok != q.Ok) {
                if (!scan.Edge(p, q)) return stop(q);
            }
            if (dips.Add(q) && !scan.Dip(dips.Dip())) return stop(q);
        }
        scan.Last(walk.Point(n - 1));
        last = x[n - 1];
    }
    // The point after the last one walked, for a bottom of |f| there.
    if (dips.Add(f.At(last + grid.H()))) scan.Dip(dips.Dip());
    scan.Finish();
    return std::move(scan.Run);
}

TZerosRun FindZeros(zm::TExpCal& f, zm::TVarMemory& vars, const TScanGrid& grid, std::size_t block) {
    TFormulaFunction function(f, vars);
    TZerosRun run = FindZerosOf(function, grid, kZeroLimit, block);
    if (grid.Usable()) function.Leave(run.End);
    return run;
}
