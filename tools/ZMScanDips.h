#pragma once
// Watching a walk for places where |f| dips between grid points without f changing sign: along
// points far from 0 on one side, |f| falls into a bottom and rises out of it again. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>
#include <cstdint>

// A bottom of |f| between two points with larger |f|: Before, then a run of equal values from
// Bottom to BottomLast, then After. All evaluate, lie on one side of 0 and are far from it.
struct TDip {
    TScanPoint Before;
    TScanPoint Bottom;
    TScanPoint BottomLast;
    TScanPoint After;
};

class TDipWatch {
public:
    // Points with |f| below `limit` are near 0 and break the watch, as do points where f fails.
    explicit TDipWatch(double limit) : limit_(limit) {}

    // Takes the next point; true when it rises out of a bottom, which Dip() then gives.
    bool Add(const TScanPoint& q);
    // Takes the points from i on for as long as |f| goes on strictly the way it came, on the same
    // side and far from 0, which holds no bottom; returns the index of the first point not taken.
    // Point i - 1 must be the last point taken.
    std::size_t Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n);
    const TDip& Dip() const { return dip_; }

private:
    double limit_;
    bool on_ = false;     // a run of far points on one side is open
    int trend_ = 0;       // how |f| came to the run of equal values: 1 rising, -1 falling, 0 not known
    TScanPoint before_;   // the point before that run, when trend_ != 0
    TScanPoint first_;    // the run's first point
    TScanPoint last_;     // its last point: the last point taken
    TDip dip_;
};
