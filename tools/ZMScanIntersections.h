#pragma once
// The intersections of two curves on a scan grid, each listed once where it lies. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>
#include <utility>
#include <vector>

class TCurvePair;

// |Y1 - Y2| below this is an intersection.
inline constexpr double kIntersectionLimit = 0.01;

struct TIntersectionRun {
    std::vector<std::pair<double, double>> Rows;  // x and Y1(x), before rounding
    bool Limited = false;                         // a row beyond kToolGridMaxRows ended the scan
};

// The zeros of Y1 - Y2 by the rule of FindZerosOf with the limit kIntersectionLimit, each with
// Y1 there. A pole of either curve is no intersection.
TIntersectionRun FindIntersections(TCurvePair& curves, const TScanGrid& grid, std::size_t block = kScanBlock);
