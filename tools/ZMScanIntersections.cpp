/*
 * Turns the zeros of Y1 - Y2 into intersection rows, pairing each zero's x with Y1 there and
 * passing on whether the row cap ended the scan.
 */
#include "tools/ZMScanIntersections.h"

#include "tools/ZMCurvePair.h"
#include "tools/ZMScanZeros.h"

TIntersectionRun FindIntersections(TCurvePair& curves, const TScanGrid& grid, std::size_t block) {
    const TZerosRun zeros = FindZerosOf(curves, grid, kIntersectionLimit, block);
    TIntersectionRun run;
    run.Limited = zeros.Limited;
    run.Rows.reserve(zeros.Rows.size());
    for (const double x : zeros.Rows) {
        double y1 = 0, y2 = 0;
        // Only y1 goes into the row; y2 is unused.
        curves.Both(x, y1, y2);  // both evaluated there during the scan
        run.Rows.emplace_back(x, y1);
    }
    return run;
}
