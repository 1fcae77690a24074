#pragma once
// The zeros of a function on a scan grid, each listed once where it lies. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>
#include <vector>

namespace zm {
class TExpCal;
class TVarMemory;
}  // namespace zm

// |f(x)| below this is a zero of function analysis.
inline constexpr double kZeroLimit = 0.0001;

// The zeros found, in grid order, before rounding.
struct TZerosRun {
    std::vector<double> Rows;
    bool Limited = false;  // a zero beyond kToolGridMaxRows ended the scan
    double End = 0;        // the last grid point the walk reached
};

// The points where f crosses 0 or touches it, in grid order, each once. A grid point is near 0
// where |f| < limit; neighbouring near points form one stretch where f is near 0 at the midpoint
// between them too.
// - A change of sign between neighbouring grid points is a zero at the end of its bisection when
//   that is a crossing (ClassifySignChange): a jump and a pole are none. Between two near points
//   of different stretches the sign says nothing and is not looked at.
// - A stretch with no crossing in it, nor in the steps into and out of it, is refined towards 0
//   around its point of least |f|, between its neighbours: where f comes to the other side of 0
//   there, the crossing on the way there and the one back are two zeros; else it is one touching
//   zero where |f| is least. None where that point is Min or Max and |f| keeps falling, near 0,
//   one step beyond it.
// - Where |f| falls and rises again over grid points far from 0 on one side (a step beyond Min
//   and Max counting too) and may come near 0 between them, f is refined there the same way; a
//   touching zero then counts only where f is continuous at it.
// - Where f fails at one grid point and evaluates at its neighbour, far from 0, the step is
//   bisected towards the edge of the domain: the last point where f evaluates is a zero when f is
//   near 0 there; a crossing on the way there is a zero instead.
// Zeros at Min and Max count. Points where f fails are skipped.
TZerosRun FindZerosOf(TScanFunction& f, const TScanGrid& grid, double limit, std::size_t block = kScanBlock);

// The zeros of the formula f in x with the limit kZeroLimit. x in `vars` ends at the walk's last
// grid point.
TZerosRun FindZeros(zm::TExpCal& f, zm::TVarMemory& vars, const TScanGrid& grid, std::size_t block = kScanBlock);
