#pragma once
// Refining what a scan saw between grid points: a change of sign (crossing, jump or pole) by
// bisection, and the extremum of f or of |f| inside a bracket by golden-section steps. Plain C++.

#include "tools/ZMScan.h"

#include <optional>

// Where a change of sign between a and b ends when the step is halved again and again, keeping
// the half whose ends differ in sign, until the halves no longer shrink or a value is 0. Where f
// fails at a midpoint, the points a quarter of the way in from either end stand in for it; where
// they are the ends themselves, the halving ends there.
struct TBisection {
    TScanPoint Lo;        // the end on a's side
    TScanPoint Hi;        // the end on b's side
    bool Failed = false;  // f failed at a midpoint and at the quarter points: no end was found

    // Of the two ends, the one with the smaller magnitude (Lo on a tie).
    const TScanPoint& Best() const;
};

// Bisects the step from a to b (SignsDiffer(a, b)).
TBisection Bisect(TScanFunction& f, const TScanPoint& a, const TScanPoint& b);

// Where f stops evaluating between `inside`, where it evaluates, and `outside`, where it fails:
// the step is halved again and again, keeping a point that evaluates on one side and one that
// fails on the other, as Bisect does.
struct TDomainEdge {
    TScanPoint Last;  // the point nearest the edge where f evaluates (`inside` when none nearer)
    // The first halving where f turned to the other side of 0 than at `inside`: between Same and
    // Other f changes sign.
    bool Turned = false;
    TScanPoint Same;
    TScanPoint Other;
};
TDomainEdge BisectEdge(TScanFunction& f, const TScanPoint& inside, double outside);

enum class TSignChangeKind { Crossing, Jump, Pole, Unknown };

struct TSignChange {
    TSignChangeKind Kind = TSignChangeKind::Unknown;
    TScanPoint At;  // a crossing: the end of the bisection nearer 0; a pole: where it lies
};

// What lies between a and b (SignsDiffer(a, b)), told by bisecting the step:
// - a pole where |f| at both final ends exceeds twice its size at a and at b;
// - a crossing where |f| at the better end is below `limit`, or far below the rise of f over
//   the step scaled down to the final ends' distance (a steep line keeps its zero);
// - else a jump. Unknown where the bisection failed.
TSignChange ClassifySignChange(TScanFunction& f, const TScanPoint& a, const TScanPoint& b, double limit);

enum class TSeek { Minimum, Maximum, SmallestMagnitude };

// Golden-section steps from `start` inside [a, b] (a <= start.X <= b) towards the smallest f,
// the largest f or the smallest |f|, for as long as the bracket shrinks. A point where f fails
// counts as the worst. Returns the best point seen, `start` unless another is strictly better,
// and the bracket around it at the end.
struct TGoldenSearch {
    TScanPoint Best;
    double A = 0;
    double B = 0;
};
TGoldenSearch GoldenSearch(TScanFunction& f, double a, const TScanPoint& start, double b, TSeek seek);

// GoldenSearch from `start` towards 0 (the smallest f where f(start) is above 0, else the
// largest) inside [a.X, b.X], where a, b and start lie on one side of 0. Ends early once the
// points seen show that f, were it convex there, could not come within `limit` of 0, with room to
// spare; the best point is then at least `limit` from 0.
TGoldenSearch GoldenSearchTowardZero(TScanFunction& f, const TScanPoint& a, const TScanPoint& start,
                                     const TScanPoint& b, double limit);

// Whether f at the ends of the search's final bracket stays within `tolerance` of f at its best
// point: no pole and no jump there.
bool ContinuousAround(TScanFunction& f, const TGoldenSearch& g, double tolerance);

// How far f may move around a refined point and still count as continuous: a small share of
// `drop`, its change over a grid step, plus a few roundings of `y`.
double ContinuityTolerance(double drop, double y);

// The extremum inside the bracket [a, b] whose grid points rose to `start` and fell after it
// (or the reverse): refined by GoldenSearch, kept only where f is continuous around the refined
// point, so that a pole or a jump gives none. `drop` is the larger change of f between `start`
// and the bracket's grid points beside it. With a `slope` (the derivative of f), the point is
// then moved to where the slope changes sign (SlopeRoot), which holds every digit a report shows.
std::optional<TScanPoint> RefineExtremum(TScanFunction& f, TScanFunction* slope, double a, const TScanPoint& start,
                                         double b, bool isMax, double drop);

// Where the slope of f changes sign next to the best point of a golden-section search inside
// [a, b]: from + to - for a maximum, from - to + for a minimum. The bracket around the best point
// is widened from the search's final one, step by doubling, until the slope differs in sign at its
// ends (at most to [a, b]), and then bisected; the end with the smaller slope, with f there.
// None where the slope fails at an end or in the bisection, keeps its sign up to [a, b], changes
// it the other way, or where f at the point found differs from the search's best by more than
// `tolerance`.
std::optional<TScanPoint> SlopeRoot(TScanFunction& f, TScanFunction& slope, const TGoldenSearch& g, double a, double b,
                                    bool isMax, double tolerance);
