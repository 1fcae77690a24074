#include "tools/ZMScanRefine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A crossing may be this many times steeper at its root than over its grid step.
constexpr double kSteepRoom = 1e6;
// |f| at both ends of a bisection that grew this many times past its size at the grid points
// is a pole.
constexpr double kPoleGrowth = 1e3;
// Around a refined extremum f may differ by this share of its change over the grid step, plus
// a few roundings of its size, and still count as continuous.
constexpr double kContinuity = 1e-6;
constexpr double kRoundings = 16 * std::numeric_limits<double>::epsilon();

// 200 halvings shrink any step below the rounding of its ends, except near 0 where the doubles
// grow dense; there 2^-200 of the step is closer than any report shows.
constexpr int kHalvings = 200;

double Key(const TScanPoint& p, TSeek seek) {
    if (!p.Ok) return std::numeric_limits<double>::infinity();
    switch (seek) {
    case TSeek::Minimum: return p.Y;
    case TSeek::Maximum: return -p.Y;
    case TSeek::SmallestMagnitude: return std::fabs(p.Y);
    }
    return p.Y;
}

}  // namespace

const TScanPoint& TBisection::Best() const { return std::fabs(Hi.Y) < std::fabs(Lo.Y) ? Hi : Lo; }

TBisection Bisect(TScanFunction& f, const TScanPoint& a, const TScanPoint& b) {
    TBisection r{a, b, false};
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double m = Midpoint(r.Lo.X, r.Hi.X);
        if (m == r.Lo.X || m == r.Hi.X) break;
        TScanPoint mid = f.At(m);
        if (!mid.Ok) {
            // A single point where f fails (a pole on the midpoint): step beside it, unless the
            // ends are already next to it.
            const double beside[] = {Midpoint(r.Lo.X, m), Midpoint(m, r.Hi.X)};
            bool room = false;
            for (const double x : beside) {
                if (x == r.Lo.X || x == r.Hi.X || x == m) continue;
                room = true;
                mid = f.At(x);
                if (mid.Ok) break;
            }
            if (!mid.Ok) {
                r.Failed = room;
                break;
            }
        }
        if (mid.Y == 0) {
            r.Lo = r.Hi = mid;
            break;
        }
        (std::signbit(mid.Y) == std::signbit(r.Lo.Y) ? r.Lo : r.Hi) = mid;
    }
    return r;
}

TDomainEdge BisectEdge(TScanFunction& f, const TScanPoint& inside, double outside) {
    TDomainEdge r{inside, false, {}, {}};
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double m = Midpoint(r.Last.X, outside);
        if (m == r.Last.X || m == outside) break;
        const TScanPoint mid = f.At(m);
        if (!mid.Ok) {
            outside = m;
            continue;
        }
        if (!r.Turned && SignsDiffer(inside, mid)) {
            r.Turned = true;
            r.Same = r.Last;
            r.Other = mid;
        }
        r.Last = mid;
    }
    return r;
}

TSignChange ClassifySignChange(TScanFunction& f, const TScanPoint& a, const TScanPoint& b, double limit) {
    const TBisection r = Bisect(f, a, b);
    if (r.Failed) return {};
    const TScanPoint& best = r.Best();
    // |f| at the best end against the rise of f over the step, both shrunk to the final ends.
    const double halfRise = std::fabs(a.Y) / 2 + std::fabs(b.Y) / 2;
    const double shrink = std::fabs(r.Hi.X - r.Lo.X) / std::fabs(b.X - a.X);
    if (std::fabs(best.Y) < limit || std::fabs(best.Y) / halfRise <= 2 * kSteepRoom * shrink)
        return {TSignChangeKind::Crossing, best};
    const double atEnds = std::min(std::fabs(r.Lo.Y), std::fabs(r.Hi.Y));
    if (atEnds > kPoleGrowth * std::max(std::fabs(a.Y), std::fabs(b.Y))) {
        const double x = Midpoint(r.Lo.X, r.Hi.X);
        return {TSignChangeKind::Pole, TScanPoint{x, best.Y, true}};
    }
    return {TSignChangeKind::Jump, best};
}

namespace {

// Golden-section steps as GoldenSearch takes them, ending early where `enough` says so, given the
// bracket's ends and best point with their keys.
template <class Enough>
TGoldenSearch Golden(TScanFunction& f, double a, double ka, const TScanPoint& start, double b, double kb, TSeek seek,
                     Enough enough) {
    constexpr double kGold = 0.3819660112501051;  // 2 minus the golden ratio
    // Far more than a bracket needs to shrink to the rounding of its ends, except near 0.
    constexpr int kSteps = 300;
    TScanPoint x = start;
    double fx = Key(x, seek);
    for (int i = 0; i < kSteps && !enough(a, ka, x.X, fx, b, kb); ++i) {
        // A trial point in the larger part of the bracket.
        const double u = b - x.X > x.X - a ? x.X + kGold * (b - x.X) : x.X - kGold * (x.X - a);
        if (!(u > a && u < b) || u == x.X) break;
        const TScanPoint trial = f.At(u);
        const double fu = Key(trial, seek);
        if (fu < fx) {
            if (u > x.X) {
                a = x.X;
                ka = fx;
            } else {
                b = x.X;
                kb = fx;
            }
            x = trial;
            fx = fu;
        } else if (u > x.X) {
            b = u;
            kb = fu;
        } else {
            a = u;
            ka = fu;
        }
    }
    return {x, a, b};
}

}  // namespace

TGoldenSearch GoldenSearch(TScanFunction& f, double a, const TScanPoint& start, double b, TSeek seek) {
    const double unknown = std::numeric_limits<double>::infinity();
    return Golden(f, a, unknown, start, b, unknown, seek, [](double, double, double, double, double, double) {
        return false;
    });
}

TGoldenSearch GoldenSearchTowardZero(TScanFunction& f, const TScanPoint& a, const TScanPoint& start,
                                     const TScanPoint& b, double limit) {
    const TSeek seek = std::signbit(start.Y) ? TSeek::Maximum : TSeek::Minimum;
    // While f keeps its side, the key is |f|. Were it convex, it could fall below its best value
    // at most by what the lines through the best point and either end reach at the other end.
    const auto hopeless = [limit](double lo, double klo, double x, double kx, double hi, double khi) {
        if (!(kx >= 0) || !(x > lo && x < hi)) return false;
        const double reach = std::max((klo - kx) * ((hi - x) / (x - lo)), (khi - kx) * ((x - lo) / (hi - x)));
        return kx - 2 * reach >= limit;
    };
    return Golden(f, a.X, Key(a, seek), start, b.X, Key(b, seek), seek, hopeless);
}

double ContinuityTolerance(double drop, double y) { return kContinuity * drop + kRoundings * std::fabs(y); }

bool ContinuousAround(TScanFunction& f, const TGoldenSearch& g, double tolerance) {
    const TScanPoint& x = g.Best;
    for (const double end : {g.A, g.B}) {
        if (end == x.X) continue;
        const TScanPoint p = f.At(end);
        if (!p.Ok || std::fabs(p.Y - x.Y) > tolerance) return false;
    }
    return true;
}

std::optional<TScanPoint> RefineExtremum(TScanFunction& f, TScanFunction* slope, double a, const TScanPoint& start,
                                         double b, bool isMax, double drop) {
    const TGoldenSearch g = GoldenSearch(f, a, start, b, isMax ? TSeek::Maximum : TSeek::Minimum);
    const double tolerance = ContinuityTolerance(drop, g.Best.Y);
    if (!ContinuousAround(f, g, tolerance)) return std::nullopt;
    if (slope) {
        if (const auto root = SlopeRoot(f, *slope, g, a, b, isMax, tolerance)) return root;
    }
    return g.Best;
}

std::optional<TScanPoint> SlopeRoot(TScanFunction& f, TScanFunction& slope, const TGoldenSearch& g, double a, double b,
                                    bool isMax, double tolerance) {
    const double x = g.Best.X;
    double w = std::max(g.B - x, x - g.A);
    if (!(w > 0)) w = b - a;
    for (;;) {
        const double lo = std::max(a, x - w);
        const double hi = std::min(b, x + w);
        const TScanPoint atLo = slope.At(lo);
        const TScanPoint atHi = slope.At(hi);
        if (!atLo.Ok || !atHi.Ok) return std::nullopt;
        if (SignsDiffer(atLo, atHi)) {
            // A maximum has the slope rising into it, a minimum falling.
            if (std::signbit(atLo.Y) == isMax) return std::nullopt;
            const TBisection r = Bisect(slope, atLo, atHi);
            if (r.Failed) return std::nullopt;
            const TScanPoint p = f.At(r.Best().X);
            if (!p.Ok || std::fabs(p.Y - g.Best.Y) > tolerance) return std::nullopt;
            return p;
        }
        if (lo == a && hi == b) return std::nullopt;
        w *= 2;
    }
}
