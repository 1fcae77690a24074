#pragma once
// Watching a walk for places where |f| dips between grid points without f changing sign: along
// points far from 0 on one side, |f| falls into a bottom and rises out of it again. Plain C++.

#include "tools/ZMScanTurns.h"

#include <cstddef>
#include <cstdint>

// A bottom of |f| between two points with larger |f|: Before, then a run of equal values from
// First to Last, then After. All evaluate, lie on one side of 0 and are far from it.
using TDip = TTurn;

class TDipWatch {
public:
    // Points with |f| below `limit` are near 0 and break the watch, as do points where f fails.
    explicit TDipWatch(double limit) : limit_(limit), turns_(limit) {}

    // Takes the next point; true when it rises out of a bottom, which Dip() then gives.
    bool Add(const TScanPoint& q);
    // Takes the points from i on for as long as |f| goes on strictly the way it came, on the same
    // side and far from 0, which holds no bottom; returns the index of the first point not taken.
    // Point i - 1 must be the last point taken.
    std::size_t Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n) {
        return turns_.Glide(x, y, ok, i, n);
    }
    const TDip& Dip() const { return turns_.Turn(); }

private:
    double limit_;
    TTurnWatch turns_;  // of |f|: of f on the side above 0, of -f below it
};
