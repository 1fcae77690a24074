// Drawing of the graphs of a graph list on the plane: sampled curves, implicit curves,
// relation regions and tables.

#include "plot/ZMCoordinate.h"
#include "plot/ZMCurveWalk.h"
#include "plot/ZMImplicitTrace.h"

#include "engine/ZMMath.h"
#include "engine/ZMNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

using zm::TExpCal;
using zm::TOperatorLib;
using zm::TVarMemory;

namespace {

// The plane's world-to-pixel mapping with its margins computed once, for one drawing
// step: nothing a step does changes the margins, so every point lands on the pixel
// WorldToScreen gives it.
class WorldMap {
public:
    explicit WorldMap(TCoordinate& plane) : WorldMap(plane.GetCanvas(), plane.ScreenMapping()) {}
    // With the mapping the step has computed already; the canvas holds the step's pen.
    WorldMap(TCanvas& canvas, const TScreenMapping& map) : canvas_(canvas), map_(map) {
        const TCanvasPen& pen = canvas_.Pen();
        // A thin solid pen draws a polyline as the union of its segments (each leaves out
        // its end pixel), so a segment that starts where the pen stands may continue it.
        joinable_ = pen.Width <= 1 && (pen.Style == psSolid || pen.Style == psInsideFrame) && pen.Mode == pmCopy;
    }

    int X(double x) const { return map_.X(x); }
    int Y(double y) const { return map_.Y(y); }
    void MoveTo(TPoint p) const { canvas_.MoveTo(p.x, p.y); }
    void LineTo(TPoint p) const { canvas_.LineTo(p.x, p.y); }
    const TScreenMapping& Mapping() const { return map_; }
    // Separate segments in pixels, each from its first point to its second. With an opaque
    // pen the order does not change the pixels; a joinable pen draws them in the order that
    // continues the pen's path most often.
    void Segments(const std::array<TPoint, 3>& from, const std::array<TPoint, 3>& to) const {
        // the orders in turn; the first with the most joins wins
        static constexpr std::array<std::array<uint8_t, 3>, 6> kOrders{
            {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        TPoint at = canvas_.PenPos();
        size_t chosen = 0;
        if (joinable_) {
            int starts[3], joins[3][3];
            for (size_t i = 0; i < 3; ++i) {
                starts[i] = from[i] == at;
                for (size_t j = 0; j < 3; ++j) joins[i][j] = from[j] == to[i];
            }
            int best = -1;
            for (size_t k = 0; k < kOrders.size(); ++k) {
                const auto& o = kOrders[k];
                const int n = starts[o[0]] + joins[o[0]][o[1]] + joins[o[1]][o[2]];
                chosen = n > best ? k : chosen;
                best = std::max(n, best);
            }
        }
        for (size_t i : kOrders[chosen]) {
            if (!joinable_ || !(at == from[i])) canvas_.MoveTo(from[i].x, from[i].y);
            canvas_.LineTo(to[i].x, to[i].y);
            at = to[i];
        }
    }

private:
    TCanvas& canvas_;
    const TScreenMapping map_;
    bool joinable_;
};

// A box [x0, x1] x [y0, y1], in world units or in pixel positions.
struct Box {
    double x0, x1, y0, y1;
    // Edges included; not a number lies outside.
    bool Contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The view's box in world units.
Box ViewBox(const TCoordinateSettings& s) { return {s.XInterval.Min, s.XInterval.Max, s.YInterval.Min, s.YInterval.Max}; }

// The part of the segment from (x0, y0) to (x1, y1) within the box: false
// when none of it is, else the parameters 0 <= t0 <= t1 <= 1 of its ends along the segment.
bool ClipSegment(double x0, double y0, double x1, double y1, const Box& box, double& t0, double& t1) {
    if ((x0 < box.x0 && x1 < box.x0) || (x0 > box.x1 && x1 > box.x1) || (y0 < box.y0 && y1 < box.y0) ||
        (y0 > box.y1 && y1 > box.y1))
        return false;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return false;
    const double dx = x1 - x0, dy = y1 - y0;
    t0 = 0;
    t1 = 1;
    // one side: the points p * t <= q lie on its inner side
    const auto side = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    return side(-dx, x0 - box.x0) && side(dx, box.x1 - x0) && side(-dy, y0 - box.y0) && side(dy, box.y1 - y0);
}

// A path of world points drawn as far as it lies within the plot frame: each segment is cut
// at the frame, and a point outside it starts no line of its own.
class FramePath final : public TCurvePath {
public:
    explicit FramePath(const WorldMap& map) : map_(map) {
        const TScreenMapping& m = map.Mapping();
        // pixel positions that fall on the frame's columns and rows when cut
        box_ = {m.l, m.r + 1, m.t, m.b + 1};
    }

    void Start(double x, double y) override {
        at_ = Position(x, y);
        penThere_ = box_.Contains(at_[0], at_[1]);
        if (penThere_) map_.MoveTo(PixelAt(at_[0], at_[1]));
    }
    void To(double x, double y) override {
        const std::array<double, 2> from = at_, to = Position(x, y);
        at_ = to;
        if (box_.Contains(to[0], to[1]) && box_.Contains(from[0], from[1])) {  // nothing to cut
            if (!penThere_) map_.MoveTo(PixelAt(from[0], from[1]));
            map_.LineTo(PixelAt(to[0], to[1]));
            penThere_ = true;
            return;
        }
        double t0, t1;
        if (!ClipSegment(from[0], from[1], to[0], to[1], box_, t0, t1)) {
            penThere_ = false;
            return;
        }
        const double dx = to[0] - from[0], dy = to[1] - from[1];
        if (!penThere_ || t0 > 0) map_.MoveTo(t0 > 0 ? PixelAt(from[0] + t0 * dx, from[1] + t0 * dy) : PixelAt(from[0], from[1]));
        map_.LineTo(t1 < 1 ? PixelAt(from[0] + t1 * dx, from[1] + t1 * dy) : PixelAt(to[0], to[1]));
        penThere_ = t1 == 1;
    }

private:
    std::array<double, 2> Position(double x, double y) const {
        const TScreenMapping& m = map_.Mapping();
        return {m.PosX(x), m.PosY(y)};
    }
    // A position within the box, cut to the pixel of the frame it falls on.
    TPoint PixelAt(double px, double py) const {
        const auto cut = [](double v, double lo, double hi) {
            return std::max(static_cast<int>(lo), std::min(TScreenMapping::Pixel(v), static_cast<int>(hi) - 1));
        };
        return {cut(px, box_.x0, box_.x1), cut(py, box_.y0, box_.y1)};
    }

    const WorldMap& map_;
    Box box_{};
    std::array<double, 2> at_{};
    bool penThere_ = false;  // the pen stands on the last point
};

void SmoothArc(FramePath& path, const TTableElemObj& a, const TTableElemObj& b, const TTableElemObj& c) {
    const double sx = (a.x + b.x) / 2, sy = (a.y + b.y) / 2;
    const double ex = (b.x + c.x) / 2, ey = (b.y + c.y) / 2;
    path.Start(sx, sy);
    for (double t = 0; t <= 1; t += 0.1) {
        const double u = 1 - t;
        path.To(u * u * sx + 2 * t * u * b.x + t * t * ex, u * u * sy + 2 * t * u * b.y + t * t * ey);
    }
}

}  // namespace

namespace {

constexpr size_t kChunk = 512;  // samples of a curve evaluated in one batch

// A curve takes at most this many samples per pixel of the plane's longer side, whatever
// its Steps: more change nothing a screen shows and only cost time.
constexpr int64_t kSamplesPerPixel = 256;

int32_t CurveSteps(int32_t steps, int width, int height) {
    const int64_t cap = kSamplesPerPixel * std::max({width, height, 1});
    return static_cast<int32_t>(std::min<int64_t>(steps, cap));
}

// Region cells are no smaller than a pixel: at most one per pixel of the box's extent.
int32_t RegionSteps(int32_t steps, double worldExtent, double pixelsPerUnit) {
    const double pixels = std::floor(std::abs(worldExtent * pixelsPerUnit));
    return !(pixels < steps) ? steps : std::max(1, static_cast<int32_t>(pixels));
}

// The values a sampling loop gives its variable: start, then one step more while keep
// holds; the loop also ends where a step no longer advances. After the loop v holds the
// value the variable was last set to.
template <class Keep>
struct ParameterSweep {
    double v;
    double step;
    Keep keep;
    bool done = false;

    // The next values, at most max of them; 0 at the end.
    size_t Fill(double* out, size_t max) {
        size_t n = 0;
        while (n < max && !done) {
            if (!keep(v)) {
                done = true;
                break;
            }
            out[n++] = v;
            const double next = v + step;
            if (!(next > v))
                done = true;
            else
                v = next;
        }
        return n;
    }
};

template <class Keep>
ParameterSweep<Keep> Sweep(double start, double step, Keep keep) {
    return {start, step, keep};
}

// One formula over the samples of a chunk.
struct Batch {
    TExpCal& e;
    std::vector<double> values = std::vector<double>(kChunk);
    std::vector<uint8_t> ok = std::vector<uint8_t>(kChunk);

    void Run(int slot, const double* samples, size_t n) {
        const zm::TBatchVariable bound{slot, samples};
        e.CalculateBatch({&bound, 1}, n, values.data(), ok.data());
    }
};

// A formula at one value of its variable, the memory left as it is; counted in `count`.
struct OnePoint {
    TExpCal& e;
    int slot;
    std::uint64_t& count;

    bool operator()(double v, double& value) const {
        const zm::TBatchVariable bound{slot, &v};
        uint8_t ok = 0;
        e.CalculateBatch({&bound, 1}, 1, &value, &ok);
        ++count;
        return ok != 0;
    }
};

// The view, its scale and the jump limits of a sampled curve.
TCurveView CurveView(const TCoordinateSettings& s, const WorldMap& map, double gapX, double gapY) {
    const TScreenMapping& m = map.Mapping();
    return {s.XInterval.Min, s.XInterval.Max, s.YInterval.Min, s.YInterval.Max, std::abs(m.kx), std::abs(m.ky), gapX, gapY};
}

// The sample at s of a curve through (x, y), whose formulas' values there are f0 and f1.
TCurveSample CurveSample(double s, double x, double y, double f0, double f1, bool ok) {
    TCurveSample c;
    c.s = s;
    c.x = x;
    c.y = y;
    c.f[0] = f0;
    c.f[1] = f1;
    c.ok = ok;
    return c;
}

// A sample of y = f(x), or of x = f(y) when xOfY: v the variable, w the value.
TCurveSample ExplicitSample(double v, double w, bool ok, bool xOfY) {
    return CurveSample(v, xOfY ? w : v, xOfY ? v : w, w, 0, ok);
}

// A variable of the memory taken once for a drawing: set by name first, which adds it
// where it is missing, as the drawing always set it; by its index after that.
int TakeSlot(TVarMemory& vars, std::string_view name, double first) {
    vars.SetValue(name, first);
    return vars.IndexOf(name);
}

}  // namespace

void TCoordinate::DrawObjects(TMemory* memory, TOperatorLib& operatorLib, TVarMemory& varMemory,
                              TVarMemory& constMemory) {
    if (!memory) return;
    EnsureImage();
    // A view too narrow for a finite scale puts every point on the same few pixels: nothing
    // of it can be drawn.
    if (!ScreenMapping().Finite()) return;
    for (size_t i = 0; i < memory->Count(); ++i) {
        const auto idx = static_cast<std::ptrdiff_t>(i);
        if (TFunctionObj* f = memory->GetFunction(idx))
            DrawFunction(*f, operatorLib, varMemory, constMemory);
        else if (const TTableObj* t = memory->GetTable(idx))
            DrawTable(*t);
    }
}

void TCoordinate::DrawFunction(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                               TVarMemory& constMemory) {
    if (graph.ShowEnabled == 0) return;
    switch (graph.FunctionObjType) {
    case 0: DrawExplicit(graph, operatorLib, varMemory, constMemory, false); break;
    case 1: DrawExplicit(graph, operatorLib, varMemory, constMemory, true); break;
    case 2: DrawPolar(graph, operatorLib, varMemory, constMemory); break;
    case 3: DrawParametric(graph, operatorLib, varMemory, constMemory); break;
    case 4: DrawImplicit(graph, operatorLib, varMemory, constMemory); break;
    default: break;
    }
}

void TCoordinate::DrawImplicit(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                               TVarMemory& constMemory) {
    if (zm::Trim(graph.AddExp) == "=0")
        DrawImplicitCurve(graph, operatorLib, varMemory, constMemory);
    else
        DrawRelationRegion(graph, operatorLib, varMemory, constMemory);
}

void TCoordinate::DrawExplicit(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                               TVarMemory& constMemory, bool xOfY) {
    const TCoordinateSettings& s = Settings;
    const TPlotParameter& pp = graph.PlotParameter;
    if (pp.Steps < 1) return;
    const int32_t steps = CurveSteps(pp.Steps, width(), height());
    const double dx = (s.XInterval.Max - s.XInterval.Min) / steps;
    const double dy = (s.YInterval.Max - s.YInterval.Min) / steps;
    // The free variable runs across its own axis; the formula gives the other coordinate.
    const TInterval& range = xOfY ? s.YInterval : s.XInterval;
    const double step = xOfY ? dy : dx;
    if (!(step > 0)) return;
    TExpCal e(graph.Exp, operatorLib, varMemory, constMemory);
    const TInterval& in = graph.Interval;
    const bool restricted = in.Min < in.Max;
    const double start = restricted && range.Min < in.Min ? in.Min : range.Min;
    const int slot = TakeSlot(varMemory, xOfY ? "y" : "x", start);
    SaveCanvas();
    graph.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(*this);
    FramePath path(map);
    const OnePoint one{e, slot, EvaluationCount};
    TCurveWalk walk(path, CurveView(s, map, pp.MaxGap * dx, pp.MaxGap * dy), 1, [&](double v) {
        double w = 0;
        const bool ok = one(v, w);
        return ExplicitSample(v, w, ok, xOfY);
    });
    auto sweep = Sweep(start, step, [&](double v) { return v <= range.Max && (!restricted || v <= in.Max); });
    std::vector<double> vs(kChunk);
    Batch f{e};
    while (const size_t n = sweep.Fill(vs.data(), kChunk)) {
        f.Run(slot, vs.data(), n);
        EvaluationCount += n;
        for (size_t i = 0; i < n; ++i) walk.Add(ExplicitSample(vs[i], f.values[i], f.ok[i] != 0, xOfY));
    }
    walk.Finish();
    varMemory.SetValueAt(slot, sweep.v);
    RestoreCanvas();
}

void TCoordinate::DrawParametric(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                                 TVarMemory& constMemory) {
    const TCoordinateSettings& s = Settings;
    const TPlotParameter& pp = graph.PlotParameter;
    const TInterval& in = graph.Interval;
    if (pp.Steps < 1) return;
    const int32_t steps = CurveSteps(pp.Steps, width(), height());
    const double dt = (in.Max - in.Min) / steps;
    if (!(dt > 0)) return;
    const double dx = (s.XInterval.Max - s.XInterval.Min) / steps;
    const double dy = (s.YInterval.Max - s.YInterval.Min) / steps;
    TExpCal ex(graph.Exp, operatorLib, varMemory, constMemory);
    TExpCal ey(graph.AddExp, operatorLib, varMemory, constMemory);
    const int slot = TakeSlot(varMemory, "t", in.Min);
    SaveCanvas();
    graph.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(*this);
    FramePath path(map);
    // both coordinates are looked at for poles
    const auto sample = [](double t, double x, double y, bool ok) { return CurveSample(t, x, y, x, y, ok); };
    const OnePoint onex{ex, slot, EvaluationCount}, oney{ey, slot, EvaluationCount};
    TCurveWalk walk(path, CurveView(s, map, pp.MaxGap * dx, pp.MaxGap * dy), 2, [&](double t) {
        double x = 0, y = 0;
        const bool okx = onex(t, x);
        const bool oky = oney(t, y);
        return sample(t, x, y, okx && oky);
    });
    auto sweep = Sweep(in.Min, dt, [&](double t) { return t <= in.Max; });
    std::vector<double> ts(kChunk);
    Batch fx{ex}, fy{ey};
    while (const size_t n = sweep.Fill(ts.data(), kChunk)) {
        fx.Run(slot, ts.data(), n);
        fy.Run(slot, ts.data(), n);
        EvaluationCount += 2 * n;
        for (size_t i = 0; i < n; ++i) walk.Add(sample(ts[i], fx.values[i], fy.values[i], fx.ok[i] && fy.ok[i]));
    }
    walk.Finish();
    varMemory.SetValueAt(slot, sweep.v);
    RestoreCanvas();
}

void TCoordinate::DrawPolar(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                            TVarMemory& constMemory) {
    const TCoordinateSettings& s = Settings;
    const TPlotParameter& pp = graph.PlotParameter;
    const TInterval& in = graph.Interval;
    if (pp.Steps < 1) return;
    const int32_t steps = CurveSteps(pp.Steps, width(), height());
    const double da = std::numbers::pi * (in.Max - in.Min) / steps;
    if (!(da > 0)) return;
    const double dx = (s.XInterval.Max - s.XInterval.Min) / steps;
    const double dy = (s.YInterval.Max - s.YInterval.Min) / steps;
    TExpCal e(graph.Exp, operatorLib, varMemory, constMemory);
    const double amax = std::numbers::pi * in.Max;
    const double start = std::numbers::pi * in.Min;
    const int slot = TakeSlot(varMemory, "a", start);
    SaveCanvas();
    graph.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(*this);
    FramePath path(map);
    // the radius is looked at for poles
    const auto sample = [](double a, double x, double y, double r, bool ok) { return CurveSample(a, x, y, r, 0, ok); };
    const OnePoint one{e, slot, EvaluationCount};
    TCurveWalk walk(path, CurveView(s, map, pp.MaxGap * dx, pp.MaxGap * dy), 1, [&](double a) {
        double r = 0;
        const bool ok = one(a, r);
        return sample(a, std::cos(a) * r, std::sin(a) * r, r, ok);
    });
    auto sweep = Sweep(start, da, [&](double a) { return a <= amax; });
    std::vector<double> as(kChunk), xs(kChunk), ys(kChunk);
    Batch f{e};
    while (const size_t n = sweep.Fill(as.data(), kChunk)) {
        f.Run(slot, as.data(), n);
        EvaluationCount += n;
        // the points first, then the drawing: no drawing comes between the sines (a failed
        // sample's value is 0; its point is never drawn)
        for (size_t i = 0; i < n; ++i) {
            xs[i] = std::cos(as[i]) * f.values[i];
            ys[i] = std::sin(as[i]) * f.values[i];
        }
        for (size_t i = 0; i < n; ++i) walk.Add(sample(as[i], xs[i], ys[i], f.values[i], f.ok[i] != 0));
    }
    walk.Finish();
    varMemory.SetValueAt(slot, sweep.v);
    RestoreCanvas();
}

namespace {

// The marks of a leaf whose corners all hold a value: the diagonal, the horizontal and the
// vertical edge between the corners of the smallest magnitudes.
void DrawLeafMarks(const WorldMap& map, const TImplicitCell& c) {
    const int xa = map.X(c.xa), ya = map.Y(c.ya), xb = map.X(c.xb), yb = map.Y(c.yb);
    const double a = std::abs(c.f[0]), cc = std::abs(c.f[1]), b = std::abs(c.f[2]), d = std::abs(c.f[3]);
    // diagonals, horizontal edges, vertical edges (chosen without branches)
    const bool diagonal = (a < cc) & (a < d) & (b < cc) & (b < d);
    const bool top = (a < b) & (a < d) & (cc < b) & (cc < d);
    const bool left = (a < b) & (a < cc) & (d < b) & (d < cc);
    const std::array<TPoint, 3> from{TPoint{diagonal ? xa : xb, ya}, TPoint{xa, top ? ya : yb}, TPoint{left ? xa : xb, ya}};
    const std::array<TPoint, 3> to{TPoint{diagonal ? xb : xa, yb}, TPoint{xb, top ? ya : yb}, TPoint{left ? xa : xb, yb}};
    map.Segments(from, to);
}

// The leaves' marks in the cell-by-cell order: a split cell goes through its traced
// quarters in turn (the next cells of the depth below).
void DrawImplicitLeaves(const WorldMap& map, const std::vector<TImplicitLevel>& levels, size_t depth, size_t cell,
                        std::vector<size_t>& cursor) {
    const TImplicitLevel& level = levels[depth];
    const uint8_t traced = level.traced[cell];
    if (traced != TImplicitLevel::kLeaf) {
        for (unsigned k = 0; k < 4; ++k)
            if (traced & 1u << k) DrawImplicitLeaves(map, levels, depth + 1, cursor[depth + 1]++, cursor);
        return;
    }
    const TImplicitCell& c = level.cells[cell];
    // a leaf where f failed at some corners is drawn only where a probe toward them met the
    // other sign: the curve runs on to f's domain's edge there
    if (c.probed ? c.crossed
                 : !ImplicitFailed(c.f[0]) && !ImplicitFailed(c.f[1]) && !ImplicitFailed(c.f[2]) && !ImplicitFailed(c.f[3]))
        DrawLeafMarks(map, c);
}

// The clipped box of a relation: the view, narrowed by restricted intervals.
Box RelationBox(const TCoordinateSettings& s, const TFunctionObj& g) {
    Box b = ViewBox(s);
    if (g.Interval.Min < g.Interval.Max) {
        b.x0 = std::max(g.Interval.Min, s.XInterval.Min);
        b.x1 = std::min(g.Interval.Max, s.XInterval.Max);
    }
    if (g.AddInterval.Min < g.AddInterval.Max) {
        b.y0 = std::max(g.AddInterval.Min, s.YInterval.Min);
        b.y1 = std::min(g.AddInterval.Max, s.YInterval.Max);
    }
    return b;
}

}  // namespace

void TCoordinate::DrawImplicitCurve(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                                    TVarMemory& constMemory) {
    TExpCal e(graph.Exp, operatorLib, varMemory, constMemory);
    const Box b = RelationBox(Settings, graph);
    if (!(b.x0 < b.x1) || !(b.y0 < b.y1)) return;
    const TScreenMapping screen = ScreenMapping();
    const TPoint p1 = screen(b.x0, b.y1);
    const TPoint p2 = screen(b.x1, b.y0);
    const double dpx = static_cast<double>(p1.x) - p2.x;
    const double dpy = static_cast<double>(p1.y) - p2.y;
    if (dpx == 0 || dpy == 0) return;  // under a pixel wide or high
    const double wx = std::abs((b.x0 - b.x1) / dpx);
    const double wy = std::abs((b.y1 - b.y0) / dpy);
    const double p = std::min(wx, wy);
    if (!(p > 0) || !std::isfinite(p)) return;
    // After this many halvings a cell lies within a pixel both ways; the depth bound holds
    // the subdivision there even where rounding keeps the pixel sizes from stopping it.
    const int maxDepth = static_cast<int>(std::ceil(std::log2(std::max(std::abs(dpx), std::abs(dpy))))) + 2;
    // The subdivision, then the marks in order.
    const TImplicitCells cells =
        SubdivideImplicitBox(e, varMemory.IndexOf("x"), varMemory.IndexOf("y"), {b.x0, b.y1, b.x1, b.y0, p, wx, wy, maxDepth},
                             EvaluationCount);
    SaveCanvas();
    graph.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(canvas_, screen);
    std::vector<size_t> cursor(cells.levels.size() + 1, 0);
    DrawImplicitLeaves(map, cells.levels, 0, 0, cursor);
    varMemory.SetValue("x", cells.lastX);
    varMemory.SetValue("y", cells.lastY);
    RestoreCanvas();
}

namespace {

// Pixels lo .. hi - 1 along one axis, as the canvas fills a rectangle.
struct Span {
    int lo, hi;
    bool Empty() const { return lo >= hi; }
};

// The pixels between two edges given in either order, cut to those of clip.
Span Between(int a, int b, Span clip) { return {std::max(std::min(a, b), clip.lo), std::min(std::max(a, b), clip.hi)}; }

}  // namespace

void TCoordinate::DrawRelationRegion(TFunctionObj& graph, TOperatorLib& operatorLib, TVarMemory& varMemory,
                                     TVarMemory& constMemory) {
    TExpCal e("(" + graph.Exp + ")" + graph.AddExp, operatorLib, varMemory, constMemory);
    const Box b = RelationBox(Settings, graph);
    const TPlotParameter& pp = graph.PlotParameter;
    if (pp.StepsOnX < 1 || pp.StepsOnY < 1) return;
    // a box whose extent is beyond the largest double holds no cells
    if (!std::isfinite(b.x1 - b.x0) || !std::isfinite(b.y1 - b.y0)) return;
    const TScreenMapping screen = ScreenMapping();
    const int32_t nx = RegionSteps(pp.StepsOnX, b.x1 - b.x0, screen.kx);
    const int32_t ny = RegionSteps(pp.StepsOnY, b.y1 - b.y0, screen.ky);
    const double cx = (b.x1 - b.x0) / nx;
    const double cy = (b.y1 - b.y0) / ny;
    if (!(cx > 0) || !(cy > 0)) return;
    graph.GraphStyle.LineWidth = 0;
    graph.GraphStyle.LineStyle = psClear;
    SaveCanvas();
    graph.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(canvas_, screen);
    const int sx = Settings.XAxesDirection == 0 ? -1 : 1;
    const int sy = Settings.YAxesDirection == 1 ? -1 : 1;
    // Every fill is cut to the box's pixels: from the edge columns and rows of the box to
    // the far side of the opposite ones.
    const auto edges = [](int p, int q) { return Span{std::min(p, q), std::max(p, q) + 1}; };
    const Span clipX = edges(map.X(b.x0), map.X(b.x1)), clipY = edges(map.Y(b.y0), map.Y(b.y1));
    // The grid nodes of a row, the same for every row, and their cells' pixel columns. Node k
    // lies k cells from the box's edge, so a set symmetric about a node is shaded so.
    std::vector<double> xs(static_cast<size_t>(nx) + 1);
    for (size_t k = 0; k < xs.size(); ++k) xs[k] = b.x0 + static_cast<double>(k) * cx;
    std::vector<Span> columns(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) columns[i] = Between(map.X(xs[i] - cx / 2) + sx, map.X(xs[i] + cx / 2), clipX);
    // Neighbouring cells of a row drawn as one box give the same pixels when filling twice
    // changes nothing (copy mode; hatching is aligned to the image).
    const bool joinCells = canvas_.Pen().Mode == pmCopy;
    const int ySlot = TakeSlot(varMemory, "y", b.y0);
    const int xSlot = TakeSlot(varMemory, "x", b.x0);
    std::vector<double> values(xs.size());
    std::vector<uint8_t> ok(xs.size());
    const zm::TBatchVariable bound{xSlot, xs.data()};
    for (int32_t j = 0; j <= ny; ++j) {
        const double y = b.y0 + j * cy;
        varMemory.SetValueAt(ySlot, y);
        e.CalculateBatch({&bound, 1}, xs.size(), values.data(), ok.data());
        EvaluationCount += xs.size();
        const Span row = Between(map.Y(y - cy / 2), map.Y(y + cy / 2) + sy, clipY);
        if (row.Empty()) continue;
        bool open = false;
        Span run{};
        for (size_t i = 0; i < xs.size(); ++i) {
            const Span cell = columns[i];
            if (!ok[i] || values[i] == 0 || cell.Empty()) continue;
            if (!joinCells) {
                canvas_.Rectangle(cell.lo, row.lo, cell.hi, row.hi);
                continue;
            }
            if (open && cell.lo <= run.hi && cell.hi >= run.lo) {
                run = {std::min(run.lo, cell.lo), std::max(run.hi, cell.hi)};
                continue;
            }
            if (open) canvas_.Rectangle(run.lo, row.lo, run.hi, row.hi);
            run = cell;
            open = true;
        }
        if (open) canvas_.Rectangle(run.lo, row.lo, run.hi, row.hi);
    }
    varMemory.SetValueAt(xSlot, xs.back());
    RestoreCanvas();
}

void TCoordinate::DrawTable(const TTableObj& table) {
    if (table.ShowEnabled == 0 || table.Count() < 2) return;
    EnsureImage();
    SaveCanvas();
    table.GraphStyle.ApplyToCanvas(canvas_);
    const WorldMap map(*this);
    FramePath path(map);
    const std::vector<TTableElemObj>& pts = table.Points;
    path.Start(pts[0].x, pts[0].y);
    if (table.Smooth != 1) {
        for (const TTableElemObj& p : pts) path.To(p.x, p.y);
    } else if (pts.size() == 2) {
        path.To(pts[1].x, pts[1].y);
    } else {
        path.To((pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2);
        for (size_t i = 0; i + 2 < pts.size(); ++i) SmoothArc(path, pts[i], pts[i + 1], pts[i + 2]);
        path.To(pts.back().x, pts.back().y);
    }
    RestoreCanvas();
}

void TCoordinate::DrawSmoothSegment(const TTableElemObj& a, const TTableElemObj& b, const TTableElemObj& c) {
    const WorldMap map(*this);
    FramePath path(map);
    SmoothArc(path, a, b, c);
}
