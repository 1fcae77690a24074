#include "plot/ZMImplicitTrace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

using zm::TExpCal;

namespace {

// f at a point that failed.
constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The bits in which a and b differ: none for SameBits; combines without branches.
std::uint64_t DiffBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) ^ std::bit_cast<std::uint64_t>(b); }

// The quarter test looks at a quarter's corners and one edge midpoint only, so it may skip
// only quarters no wider and no higher than this many pixels; larger ones are traced
// without it. A closed curve around a point of the grid of their corners is never lost, so
// neither is one that holds a disc of 45 pixels' radius; smaller loops are kept where they hold
// a grid point or cross the edge looked at. Smaller quarters would cost more evaluations than
// the loops they keep are worth on a redraw.
constexpr double kTestedCellPixels = 64;

// How many times a probe halves its way toward a failed point: a leaf's edge of at most 4
// pixels shrinks to under a millionth of a pixel, close enough to meet what f does at its
// domain's edge (from a leaf 0.2 wide at x = 0, ln x comes down to -18).
constexpr int kProbeSteps = 24;

// A probe gives up where f comes no nearer to 0 on this many steps in a row: toward the
// edge of its domain f then runs off (ln x, 1/x) or settles (sqrt x) on its own side.
constexpr int kRecedingSteps = 2;

bool SameSign(double a, double b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

// Probes toward failed points. A probe starts at a point where f holds a value and halves
// its way toward a failed one, moving on to each midpoint where f holds a value, until it
// meets the other sign or its steps run out; it then stands for the failed point with the
// last value it found. Probes along the same way are one, also from depth to depth (a
// tested quarter that is a leaf at the next depth probes as it did in its test).
struct FailedPointProbes {
    struct Probe {
        double gx, gy, g;    // the last point where f held a value, and the value
        double bx, by;       // the last point where f failed
        double start;        // f where the probe started
        double lastX, lastY;  // the last point evaluated
        uint32_t at;         // that point's place in the batch
        uint8_t receding;    // steps in a row on which f came no nearer to 0
        bool done, crossed;  // crossed: it met the other sign (or 0)
    };
    struct WayHash {
        size_t operator()(const std::array<std::uint64_t, 4>& k) const {
            std::uint64_t h = 0;
            for (const std::uint64_t v : k) h = (h ^ v) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    std::vector<Probe> probes;
    size_t run = 0;  // the probes before this one have run
    std::unordered_map<std::array<std::uint64_t, 4>, uint32_t, WayHash> ways;

    // The probe toward the failed corner j of a cell whose corners (in the cells' order) and
    // values are given, from its neighbour along the horizontal edge, else along the vertical
    // edge, else across the diagonal: the first where f holds a value.
    uint32_t Toward(const double (&cx)[4], const double (&cy)[4], const double (&cf)[4], int j) {
        int from = (j + 2) % 4;
        if (!ImplicitFailed(cf[3 - j])) from = 3 - j;
        if (!ImplicitFailed(cf[j ^ 1])) from = j ^ 1;
        const std::array<std::uint64_t, 4> way{std::bit_cast<std::uint64_t>(cx[from]), std::bit_cast<std::uint64_t>(cy[from]),
                                               std::bit_cast<std::uint64_t>(cx[j]), std::bit_cast<std::uint64_t>(cy[j])};
        const auto [it, added] = ways.try_emplace(way, static_cast<uint32_t>(probes.size()));
        if (added) probes.push_back({cx[from], cy[from], cf[from], cx[j], cy[j], cf[from], cx[from], cy[from], 0, 0, false, false});
        return it->second;
    }
};

// The edge walk of a quarter test whose corners agree in sign: from the edge's first
// corner in steps of half its length while short of the far corner, so the midpoint and
// the far corner. Calls f(x) for each point.
template <class F>
void EdgeWalk(double xa, double xb, F&& f) {
    const double step = std::abs(xb - xa) / 2;
    int n = 0;
    for (double x = xa; x < xb && n < 3;) {
        const double next = x + step;
        if (!(next > x)) break;
        x = next;
        f(x);
        ++n;
    }
}

// The 3 x 3 points of a split (rows ya, my, yb; columns xa, mx, xb) of which f is not
// known yet: all but the corners and the edge midpoints a quarter test left.
template <class F>
void ForUnknownPoints(const TImplicitCell& c, F&& f) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const bool corner = r != 1 && k != 1;
            const bool knownMid = r != 1 && k == 1 && c.midKnown[r / 2];
            if (!corner && !knownMid) f(r, k);
        }
}

// The formula, the pixel sizes and the batch of points of one implicit-curve trace.
struct ImplicitTrace {
    TExpCal& e;
    std::uint64_t& count;
    double p;   // the smaller world size of a pixel
    double wx;  // world width of a pixel
    double wy;  // world height of a pixel
    int maxDepth;
    int xSlot;
    int ySlot;

    // Points asked for, evaluated together by Evaluate.
    std::vector<double> xs{}, ys{}, f{};
    std::vector<uint8_t> ok{};

    // The last point the cell-by-cell algorithm evaluates (each quarter test's corners and
    // edge points, each leaf's corners, in turn): "x" and "y" hold it after the drawing.
    // It lies on the chain of last quarters from the whole box down.
    bool chain = true;  // the last cell of the depth at hand continues the chain
    double lastX = 0;
    double lastY = 0;

    size_t Ask(double x, double y) {
        xs.push_back(x);
        ys.push_back(y);
        return xs.size() - 1;
    }
    void Reserve(size_t n) {
        xs.reserve(n);
        ys.reserve(n);
    }
    void Evaluate() {
        const size_t n = xs.size();
        ok.resize(n);
        f.resize(n);
        const zm::TBatchVariable bound[] = {{xSlot, xs.data()}, {ySlot, ys.data()}};
        e.CalculateBatch(bound, n, f.data(), ok.data());
        for (size_t i = 0; i < n; ++i)
            if (!ok[i]) f[i] = kFailed;
        count += n;
        xs.clear();
        ys.clear();
    }

    bool Splits(const TImplicitCell& c, int depth, double& mx, double& my) const {
        const double w = std::abs(c.xa - c.xb), h = std::abs(c.ya - c.yb);
        mx = (c.xa + c.xb) / 2;
        my = (c.ya + c.yb) / 2;
        const bool large = w > 4 * p || h > 4 * p;
        const bool withinPixel = w <= wx && h <= wy;
        const bool divisible = mx != c.xa && mx != c.xb && my != c.ya && my != c.yb;
        return large && !withinPixel && divisible && depth < maxDepth;
    }

    // Whether the quarter test may skip a quarter of this size.
    bool Tested(double xa, double xb, double ya, double yb) const {
        return std::abs(xb - xa) <= kTestedCellPixels * wx && std::abs(yb - ya) <= kTestedCellPixels * wy;
    }

    // The probes not run yet, step by step, each step's points in one batch.
    void Run(FailedPointProbes& set);

    TImplicitLevel Split(std::vector<TImplicitCell> cells, int depth, std::vector<TImplicitCell>& next);

    FailedPointProbes probes{};
};

void ImplicitTrace::Run(FailedPointProbes& set) {
    const std::span<FailedPointProbes::Probe> fresh(set.probes.begin() + static_cast<std::ptrdiff_t>(set.run), set.probes.end());
    set.run = set.probes.size();
    for (int step = 0; step < kProbeSteps; ++step) {
        for (FailedPointProbes::Probe& q : fresh) {
            if (q.done) continue;
            const double mx = q.gx / 2 + q.bx / 2, my = q.gy / 2 + q.by / 2;
            if ((SameBits(mx, q.gx) && SameBits(my, q.gy)) || (SameBits(mx, q.bx) && SameBits(my, q.by))) {
                q.done = true;
                continue;
            }
            q.at = static_cast<uint32_t>(Ask(mx, my));
            q.lastX = mx;
            q.lastY = my;
        }
        if (xs.empty()) return;
        Evaluate();
        for (FailedPointProbes::Probe& q : fresh) {
            if (q.done) continue;
            const double v = f[q.at];
            if (ImplicitFailed(v)) {
                q.bx = q.lastX;
                q.by = q.lastY;
                continue;
            }
            q.receding = std::abs(v) >= std::abs(q.g) ? static_cast<uint8_t>(q.receding + 1) : uint8_t{0};
            q.gx = q.lastX;
            q.gy = q.lastY;
            q.g = v;
            q.crossed = !SameSign(v, q.start);
            q.done = q.crossed || q.receding >= kRecedingSteps;
        }
    }
}

// How many splits before a split are looked at for a shared edge.
constexpr size_t kShareWindow = 3;

// Splits the cells of one depth that are large enough; the quarters that may hold a zero
// go to next, in order. All new points of the depth are evaluated in a few batches: the
// points of the splits, the steps of the probes toward failed points (of quarters and of
// leaves), then the edge points of the quarter tests.
TImplicitLevel ImplicitTrace::Split(std::vector<TImplicitCell> cells, int depth, std::vector<TImplicitCell>& next) {
    TImplicitLevel level{std::move(cells), {}};
    level.traced.assign(level.cells.size(), TImplicitLevel::kLeaf);
    // A split's 3 x 3 points (rows ya, my, yb; columns xa, mx, xb), f on them, and the
    // quarter tests of its four quarters.
    enum : uint8_t { kNoZero, kMixed, kWalkTop, kWalkBottom, kUntested };
    constexpr uint32_t kKnown = UINT32_MAX, kAsk = UINT32_MAX - 1;
    struct SplitGrid {
        size_t cell;
        double gx[3], gy[3];
        double g[3][3];
        uint32_t at[3][3];  // where f of a point is in the batch, or kKnown
        uint8_t test[4];
        uint32_t firstAsk[4];  // the walk's points in the batch, but the far corner
        // every field is set before it is read: no need to clear them first
        struct Uninitialised {};
        explicit SplitGrid(Uninitialised) {}
    };
    std::vector<SplitGrid> splits;
    splits.reserve(level.cells.size());
    Reserve(5 * level.cells.size());
    std::vector<size_t> failedLeaves;  // leaves where f fails at some corners but not all
    for (size_t i = 0; i < level.cells.size(); ++i) {
        const TImplicitCell& c = level.cells[i];
        double mx, my;
        if (!Splits(c, depth, mx, my)) {
            const int failed = ImplicitFailed(c.f[0]) + ImplicitFailed(c.f[1]) + ImplicitFailed(c.f[2]) + ImplicitFailed(c.f[3]);
            if (failed > 0 && failed < 4) failedLeaves.push_back(i);
            continue;
        }
        SplitGrid& s = splits.emplace_back(SplitGrid::Uninitialised());
        s.cell = i;
        s.gx[0] = c.xa, s.gx[1] = mx, s.gx[2] = c.xb;
        s.gy[0] = c.ya, s.gy[1] = my, s.gy[2] = c.yb;
        s.g[0][0] = c.f[0];
        s.g[0][2] = c.f[1];
        s.g[2][2] = c.f[2];
        s.g[2][0] = c.f[3];
        for (int m = 0; m < 2; ++m)
            if (c.midKnown[m]) s.g[m * 2][1] = c.mid[m];
        std::fill_n(&s.at[0][0], 9, kKnown);
        ForUnknownPoints(c, [&](int r, int k) { s.at[r][k] = kAsk; });
        // A split just before may share an edge: its right midpoint is this one's left, its
        // bottom midpoint this one's top.
        for (size_t back = 2; back <= std::min(splits.size(), kShareWindow + 1); ++back) {
            const SplitGrid& t = splits[splits.size() - back];
            // without branches: whether a neighbour shares an edge is anybody's guess
            const bool left = (s.at[1][0] == kAsk) &
                              ((DiffBits(t.gx[2], s.gx[0]) | DiffBits(t.gy[0], s.gy[0]) | DiffBits(t.gy[2], s.gy[2])) == 0);
            const bool top = (s.at[0][1] == kAsk) &
                             ((DiffBits(t.gy[2], s.gy[0]) | DiffBits(t.gx[0], s.gx[0]) | DiffBits(t.gx[2], s.gx[2])) == 0);
            s.at[1][0] = left ? t.at[1][2] : s.at[1][0];
            s.at[0][1] = top ? t.at[2][1] : s.at[0][1];
            s.g[0][1] = top ? t.g[2][1] : s.g[0][1];
        }
        // the middle row, then the middle column: neighbours in the batch share a coordinate
        for (const auto& [r, k] : {std::pair{1, 2}, {1, 0}, {1, 1}, {0, 1}, {2, 1}})
            if (s.at[r][k] == kAsk) s.at[r][k] = static_cast<uint32_t>(Ask(s.gx[k], s.gy[r]));
    }
    // a leaf at the end of the chain: its corner is the last point, or its last probe's
    const bool chainLeaf = chain && (splits.empty() || splits.back().cell + 1 != level.cells.size());
    if (chainLeaf) {
        lastX = level.cells.back().xa;
        lastY = level.cells.back().yb;
        chain = false;
    }
    if (!splits.empty()) Evaluate();

    // The quarters in order, with the corners from the grid. A large quarter is traced
    // without a test. Of the others: where f fails at every corner, skipped; where the
    // corners that hold a value differ in sign, traced; where f fails at some corners, the
    // probes toward them look for the other sign; then one edge is looked along.
    static constexpr unsigned kQuarter[4] = {0b000011011, 0b000110110, 0b011011000, 0b110110000};
    std::vector<double> fresh;  // the split points' values, in asking order
    fresh.swap(f);
    struct QuarterProbe {
        uint32_t split;
        uint8_t quarter;
        uint32_t probe;
    };
    std::vector<QuarterProbe> quarterProbes;
    for (SplitGrid& s : splits) {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                if (s.at[r][k] != kKnown) s.g[r][k] = fresh[s.at[r][k]];
        unsigned good = 0, pos = 0, neg = 0;
        for (unsigned i = 0; i < 9; ++i) {
            const double v = s.g[i / 3][i % 3];
            good |= static_cast<unsigned>(!ImplicitFailed(v)) << i;
            pos |= static_cast<unsigned>(v > 0) << i;
            neg |= static_cast<unsigned>(v < 0) << i;
        }
        for (int k = 0; k < 4; ++k) {
            const unsigned q = kQuarter[k], known = good & q;
            const int r0 = k / 2, c0 = k % 2;
            if (!Tested(s.gx[c0], s.gx[c0 + 1], s.gy[r0], s.gy[r0 + 1])) {
                s.test[k] = kUntested;
            } else if (known == 0) {
                s.test[k] = kNoZero;
            } else if ((pos & q) != known && (neg & q) != known) {
                s.test[k] = kMixed;
            } else if (known != q) {
                // walked along one edge unless a probe meets the other sign
                s.test[k] = (pos & q) == known ? kWalkTop : kWalkBottom;
                const double cx[4] = {s.gx[c0], s.gx[c0 + 1], s.gx[c0 + 1], s.gx[c0]};
                const double cy[4] = {s.gy[r0], s.gy[r0], s.gy[r0 + 1], s.gy[r0 + 1]};
                const double cf[4] = {s.g[r0][c0], s.g[r0][c0 + 1], s.g[r0 + 1][c0 + 1], s.g[r0 + 1][c0]};
                for (int j = 0; j < 4; ++j)
                    if (ImplicitFailed(cf[j]))
                        quarterProbes.push_back({static_cast<uint32_t>(&s - splits.data()), static_cast<uint8_t>(k),
                                                 probes.Toward(cx, cy, cf, j)});
            } else {
                s.test[k] = (pos & q) == known ? kWalkTop : kWalkBottom;
            }
        }
    }
    // The leaves' failed corners, probed with the quarters'.
    struct LeafProbe {
        size_t cell;
        int corner;
        uint32_t probe;
    };
    std::vector<LeafProbe> leafProbes;
    for (const size_t i : failedLeaves) {
        const TImplicitCell& c = level.cells[i];
        const double cx[4] = {c.xa, c.xb, c.xb, c.xa}, cy[4] = {c.ya, c.ya, c.yb, c.yb};
        for (int j = 0; j < 4; ++j)
            if (ImplicitFailed(c.f[j])) leafProbes.push_back({i, j, probes.Toward(cx, cy, c.f, j)});
    }
    Run(probes);
    for (const LeafProbe& u : leafProbes) {
        TImplicitCell& c = level.cells[u.cell];
        const FailedPointProbes::Probe& q = probes.probes[u.probe];
        c.f[u.corner] = q.g;
        c.probed = true;
        c.crossed = c.crossed || q.crossed;
        if (chainLeaf && u.cell + 1 == level.cells.size()) {
            // the leaf probes its failed corners in turn
            lastX = q.lastX;
            lastY = q.lastY;
        }
    }
    if (splits.empty()) return level;
    // the last quarter of the chain: the last point of its probes, if it has any
    double probeLastX = 0, probeLastY = 0;
    bool chainProbed = false;
    for (const QuarterProbe& u : quarterProbes) {
        SplitGrid& s = splits[u.split];
        const FailedPointProbes::Probe& q = probes.probes[u.probe];
        if (q.crossed) s.test[u.quarter] = kMixed;
        if (u.quarter == 3 && u.split + 1 == splits.size()) {
            probeLastX = q.lastX;
            probeLastY = q.lastY;
            chainProbed = true;
        }
    }
    // The edge walks of the quarters whose corners agree in sign where f holds a value.
    Reserve(8 * splits.size());
    for (SplitGrid& s : splits)
        for (int k = 0; k < 4; ++k) {
            s.firstAsk[k] = static_cast<uint32_t>(xs.size());
            if (s.test[k] != kWalkTop && s.test[k] != kWalkBottom) continue;
            const bool above = s.test[k] == kWalkTop;
            const int r0 = k / 2, c0 = k % 2;
            const double xb = s.gx[c0 + 1], ye = s.gy[above ? r0 : r0 + 1];
            EdgeWalk(s.gx[c0], xb, [&](double x) {
                if (!SameBits(x, xb)) Ask(x, ye);
            });
        }
    Evaluate();
    next.reserve(4 * splits.size());
    for (size_t si = 0; si < splits.size(); ++si) {
        const SplitGrid& s = splits[si];
        uint8_t traced = 0;
        for (int k = 0; k < 4; ++k) {
            const int r0 = k / 2, c0 = k % 2;
            const double xa = s.gx[c0], xb = s.gx[c0 + 1];
            const double ya = s.gy[r0], yb = s.gy[r0 + 1];
            bool holdsZero = s.test[k] == kMixed || s.test[k] == kUntested;
            bool walked = false;
            const bool above = s.test[k] == kWalkTop;
            double walkX = 0, mid = 0;
            bool midKnown = false;
            if (s.test[k] == kWalkTop || s.test[k] == kWalkBottom) {
                const double far = above ? s.g[r0][c0 + 1] : s.g[r0 + 1][c0 + 1];
                const double cmx = (xa + xb) / 2;
                size_t at = s.firstAsk[k];
                EdgeWalk(xa, xb, [&](double x) {
                    const double v = SameBits(x, xb) ? far : f[at++];
                    if (!ImplicitFailed(v) && (above ? v < 0 : v > 0)) holdsZero = true;
                    if (SameBits(x, cmx)) {
                        mid = v;
                        midKnown = true;
                    }
                    walkX = x;
                    walked = true;
                });
            }
            if (holdsZero) {
                traced = static_cast<uint8_t>(traced | 1u << k);
                TImplicitCell q{xa, ya, xb, yb, {s.g[r0][c0], s.g[r0][c0 + 1], s.g[r0 + 1][c0 + 1], s.g[r0 + 1][c0]}, {0, 0},
                                {false, false}, false, false};
                if (midKnown) {
                    q.mid[above ? 0 : 1] = mid;
                    q.midKnown[above ? 0 : 1] = true;
                }
                next.push_back(q);
            }
            if (k == 3 && chain && si + 1 == splits.size() && s.cell + 1 == level.cells.size()) {
                // the last quarter of the chain's cell: its corner, its probes, then its walk
                lastX = walked ? walkX : chainProbed ? probeLastX : xa;
                lastY = walked ? (above ? ya : yb) : chainProbed ? probeLastY : yb;
                chain = holdsZero;
            }
        }
        level.traced[s.cell] = traced;
    }
    return level;
}

}  // namespace

TImplicitCells SubdivideImplicitBox(TExpCal& f, int xSlot, int ySlot, const TImplicitBox& box, std::uint64_t& count) {
    ImplicitTrace t{f, count, box.p, box.wx, box.wy, box.maxDepth, xSlot, ySlot};
    // The box's corners, then the subdivision depth by depth.
    TImplicitCell root{box.xa, box.ya, box.xb, box.yb, {}, {0, 0}, {false, false}, false, false};
    t.Ask(root.xa, root.ya);
    t.Ask(root.xb, root.ya);
    t.Ask(root.xb, root.yb);
    t.Ask(root.xa, root.yb);
    t.Evaluate();
    std::copy_n(t.f.begin(), 4, root.f);
    TImplicitCells out;
    std::vector<TImplicitCell> cells{root};
    for (int depth = 0; !cells.empty(); ++depth) {
        std::vector<TImplicitCell> next;
        out.levels.push_back(t.Split(std::move(cells), depth, next));
        cells = std::move(next);
    }
    out.lastX = t.lastX;
    out.lastY = t.lastY;
    return out;
}
