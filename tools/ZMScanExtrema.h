#pragma once
// The extrema of a formula on a scan grid, each refined and listed once. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace zm {
class TExpCal;
class TOperatorLib;
class TVarMemory;
}  // namespace zm

struct TExtremum {
    bool IsMax = false;
    double X = 0;
    double Y = 0;
};

struct TExtremaRun {
    std::vector<TExtremum> Rows;
    bool Limited = false;  // an extremum beyond kToolGridMaxRows ended the scan
    double End = 0;        // the last point the walk reached: one step beyond its last grid point
};

// Walks the grid with one more point on either side (Min - h and one step beyond the last grid
// point). Where f rises and then falls (a maximum) or falls and then rises (a minimum), also
// across a run of equal values, the bracket from the point before the top (or bottom) to the
// point after it is refined by RefineExtremum within [Min, Max], with the derivative `slope` of f
// where there is one (null where not): the extremum is listed once at the refined x with f there,
// or not at all across a pole or a jump. A point where f fails breaks the walk: no bracket
// reaches across it.
TExtremaRun FindExtremaOf(TScanFunction& f, TScanFunction* slope, const TScanGrid& grid,
                          std::size_t block = kScanBlock);

// The derivative in x of a formula, compiled with the same context; null where the formula does
// not compile or has no derivative.
std::unique_ptr<zm::TExpCal> CompileSlope(std::string_view formula, zm::TOperatorLib& operatorLib,
                                          zm::TVarMemory& varMemory, zm::TVarMemory& constMemory);

// The extrema of the formula f in x, refined with its derivative `slope` (CompileSlope; null for
// none). x in `vars` ends at the walk's last point.
TExtremaRun FindExtrema(zm::TExpCal& f, zm::TExpCal* slope, zm::TVarMemory& vars, const TScanGrid& grid,
                        std::size_t block = kScanBlock);
