#pragma once
// What the scan tests share: a formula in x in a context of its own (x, y, PI), the block sizes
// every scan runs at (its results must not depend on them), and results as rounded texts.

#include "engine/ZMMath.h"
#include "tools/ZMScan.h"
#include "tools/ZMToolContext.h"

#include <cstddef>
#include <string>
#include <vector>

// Block sizes of the walk: with 2 every grid point lies on a block boundary.
inline constexpr std::size_t kBlockSizes[] = {2, 3, 7, kScanBlock};

struct FormulaInX {
    explicit FormulaInX(const char* formula) : f(formula, ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory) {}
    TToolContext ctx{"x", "y"};
    zm::TExpCal f;
};

inline std::vector<std::string> Rounded(const std::vector<double>& xs, int accuracy) {
    std::vector<std::string> out;
    for (double x : xs) out.push_back(FormatRounded(x, accuracy, '.'));
    return out;
}
