#pragma once
// Following a walk's values for where they turn: a run of equal values (from its first to its
// last point) that the values reach rising and leave falling is a top, reached falling and left
// rising a bottom. The extremum scan follows f; the zero scan follows |f| on one side of 0 for
// its dips. Plain C++.

#include "tools/ZMScan.h"

#include <cstddef>
#include <cstdint>
#include <limits>

// A top or a bottom: Before, then the run of equal values First .. Last, then After.
struct TTurn {
    TScanPoint Before;
    TScanPoint First;
    TScanPoint Last;
    TScanPoint After;
};

class TTurnWatch {
public:
    // A glide (below) on falling values stops before a value under `floor`.
    explicit TTurnWatch(double floor = -std::numeric_limits<double>::infinity()) : floor_(floor) {}

    // Forgets the points taken; from the next one on the watch follows side * f (side 1 or -1).
    void Reset(int side = 1) {
        open_ = false;
        trend_ = 0;
        side_ = side;
    }
    // Takes the next point, which evaluated: 1 when it falls out of a top, -1 when it rises out
    // of a bottom (Turn() then gives the turn), else 0.
    int Add(const TScanPoint& q);
    // Takes the points from i on for as long as the values go on strictly the way they came
    // (falling no further than the floor), which holds no turn; returns the index of the first
    // point not taken. Point i - 1 must be the last point taken.
    std::size_t Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n);

    bool Open() const { return open_; }
    // The first point of the run of equal values at hand.
    const TScanPoint& First() const { return first_; }
    const TTurn& Turn() const { return turn_; }

private:
    double floor_;
    int side_ = 1;
    bool open_ = false;  // a run is open
    int trend_ = 0;      // how the values came to the run: 1 rising, -1 falling, 0 not known
    TScanPoint before_;  // the point before the run, when trend_ != 0
    TScanPoint first_;
    TScanPoint last_;    // the last point taken
    TTurn turn_;
};
