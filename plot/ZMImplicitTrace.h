#pragma once
// The subdivision of an implicit curve f(x, y) = 0: its box is split into quarters down to
// leaves of at most 4 pixels a side, following the quarters that may hold a zero. Depth by
// depth, each depth's new points evaluated in a few batches. Plain C++.

#include "engine/ZMMath.h"

#include <cmath>
#include <cstdint>
#include <vector>

// f at a point as a cell keeps it: its value, or NaN where it failed (a value that did not
// fail is finite).
inline bool ImplicitFailed(double f) { return std::isnan(f); }

// A cell of the implicit curve's subdivision with what is known of f on it.
struct TImplicitCell {
    double xa, ya, xb, yb;
    double f[4];  // at (xa, ya), (xb, ya), (xb, yb), (xa, yb)
    // f at the midpoints of the top and bottom edges, where a quarter test left it
    double mid[2];
    bool midKnown[2];
    // A leaf where f failed at some corners: probes toward them found the values they hold
    // now, and whether one of them met the other sign.
    bool probed;
    bool crossed;
};

// The cells of one depth of the subdivision, in the order the cell-by-cell algorithm
// reaches them, and which of their quarters are traced.
struct TImplicitLevel {
    static constexpr uint8_t kLeaf = 0xFF;
    std::vector<TImplicitCell> cells;
    std::vector<uint8_t> traced;  // per cell: bit k for quarter k, or kLeaf
};

// The box, left xa, top ya, right xb, bottom yb in world units, and its scale.
struct TImplicitBox {
    double xa, ya, xb, yb;
    double p;   // the smaller world size of a pixel
    double wx;  // world width of a pixel
    double wy;  // world height of a pixel
    int maxDepth;  // halvings at most
};

// The cells depth by depth, and the last point the cell-by-cell algorithm evaluates (each
// quarter test's corners and edge points, each leaf's corners, in turn).
struct TImplicitCells {
    std::vector<TImplicitLevel> levels;
    double lastX = 0;
    double lastY = 0;
};

// The subdivision of the box; f is evaluated with x and y in the variables at xSlot and
// ySlot, each evaluation counted in count.
TImplicitCells SubdivideImplicitBox(zm::TExpCal& f, int xSlot, int ySlot, const TImplicitBox& box, std::uint64_t& count);
