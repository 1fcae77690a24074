#pragma once
// The trapezoid sum of Y1 - Y2 on a scan grid, unless a pole makes the area infinite. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>

class TCurvePair;

struct TIntegral {
    double Sum = 0;
    bool Pole = false;  // Y1 - Y2 has a pole in the range: Sum means nothing
    double PoleX = 0;   // where the first one lies
};

// The sum over the steps of the grid of ((Y1 - Y2)(x_k) + (Y1 - Y2)(x_{k+1})) * h / 2, each term
// taken absolute when `absolute`; a step where a formula fails adds nothing; an unusable grid
// gives 0. A change of sign of Y1 - Y2 between two points where both formulas evaluate (with
// failing points between them or not) that ClassifySignChange finds to be a pole ends the sum.
TIntegral Integrate(TCurvePair& curves, const TScanGrid& grid, bool absolute, std::size_t block = kScanBlock);

// The number of decimals that tell points one grid step apart: at least 3, at most 15.
int DecimalsForStep(double h);
