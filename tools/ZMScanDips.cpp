/*
 * Reports where |f|, far from 0 on one side, falls into a bottom and rises again.
 */
#include "tools/ZMScanDips.h"

#include <cmath>

bool TDipWatch::Add(const TScanPoint& q) {
    if (!(q.Ok && std::fabs(q.Y) >= limit_)) {
        turns_.Reset();
        return false;
    }
    // Crossing to the other side restarts the watch, facing the new side.
    if (!turns_.Open() || std::signbit(q.Y) != std::signbit(turns_.First().Y)) turns_.Reset(std::signbit(q.Y) ? -1 : 1);
    return turns_.Add(q) < 0;
}
