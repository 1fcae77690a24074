#pragma once
// A sampled curve walked sample by sample. Samples are joined or broken by the jump test;
// where two neighbours straddle a domain edge the curve is bisected toward the edge and drawn
// to the last point that evaluates, and where they straddle a pole (a sign change across which
// the magnitude grows as it is bisected) each side is drawn on toward the pole until it leaves
// the view, with no line between the two sides. Plain C++.

#include <cstddef>
#include <functional>
#include <vector>

// Where a walk draws: pieces of polyline in world units.
class TCurvePath {
public:
    virtual ~TCurvePath() = default;
    // A new piece starting at (x, y).
    virtual void Start(double x, double y) = 0;
    // The segment from the last point to (x, y).
    virtual void To(double x, double y) = 0;
};

// One sample of a curve at the value s of its parameter.
struct TCurveSample {
    double s = 0;
    double x = 0, y = 0;  // the point; for a failed sample what the jump test takes as its point
    double f[2] = {0, 0};  // the formulas' values looked at for poles
    bool ok = false;       // every formula evaluated
};

// The view a curve is drawn in.
struct TCurveView {
    double x0, x1, y0, y1;  // the view box in world units, edges included
    double kx, ky;          // pixels per world unit
    double gapX, gapY;      // a step of this much or more is a jump
    bool Contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

class TCurveWalk {
public:
    // The curve at a value of its parameter, for the points between samples.
    using Evaluate = std::function<TCurveSample(double s)>;

    // `functions` (1 or 2) of the sample's values f are looked at for poles.
    TCurveWalk(TCurvePath& path, const TCurveView& view, int functions, Evaluate at);

    // The next sample, in the order of the parameter.
    void Add(const TCurveSample& c);
    // After the last sample.
    void Finish();

    // Bisection steps at most toward one edge or pole: halving a step's width reaches the
    // smallest double in fewer (ln x runs down to -744 at an edge at 0).
    static constexpr int kMaxSteps = 1100;
    // Evaluations between samples: this many per sample, on top of kSpareEvaluations.
    static constexpr long kEvaluationsPerSample = 16;
    static constexpr long kSpareEvaluations = 2048;

private:
    // The jump test's join-or-skip: a sample in the view is broken where it fails or jumps too
    // far from the previous one; a sample outside it only where it fails, but no segment spans
    // a jump. Every sample becomes the previous one, broken or not.
    void Sample(const TCurveSample& c);
    // The segment from the last sample, which evaluated, to c whatever the jump test says.
    void Continue(const TCurveSample& c);
    // A new piece at c.
    void Begin(const TCurveSample& c);
    // c becomes the jump test's previous sample.
    void Previous(const TCurveSample& c, bool broken);
    bool Jumps(const TCurveSample& c) const;

    // The points found by bisecting from `good` toward `bad`, nearest to good first, up to
    // the last that evaluates or the first outside the view.
    void TowardEdge(TCurveSample good, TCurveSample bad, std::vector<TCurveSample>& out);
    // Whether a pole in f[k] lies between p and c (their f[k] differ in sign); if so, it is drawn.
    bool Pole(const TCurveSample& p, const TCurveSample& c, int k);
    void Edge(const TCurveSample& p, const TCurveSample& c);
    // The samples held back, drawn joined (they run on toward an edge or pole) or given to
    // the jump test.
    void DrawHeld();
    void ReleaseHeld();
    double Pixels(const TCurveSample& a, const TCurveSample& b) const;
    // The curve at s between samples, counted against the budget.
    TCurveSample At(double s);

    TCurvePath& path_;
    const TCurveView view_;
    const int functions_;
    Evaluate at_;

    // the jump test's state
    bool first_ = true;
    bool prevBroken_ = true;
    double px_ = 0, py_ = 0;

    long budget_ = kSpareEvaluations;  // evaluations between samples left

    bool havePrev_ = false;
    TCurveSample prev_;
    // Samples after the last one drawn or tested whose magnitude grows in the functions of
    // heldGrowing_ and of which the first jumped: drawn joined if an edge or a pole follows.
    std::vector<TCurveSample> held_;
    unsigned heldGrowing_ = 0;
    // After an edge or a pole: the functions whose magnitude falls with every sample since,
    // which are joined whatever the jump test says.
    unsigned receding_ = 0;
    std::vector<TCurveSample> left_, right_;
};
