#include "plot/ZMCurveWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// A point between edge samples moved less than this many pixels from the one before: the
// rest of the way to the edge cannot be seen.
constexpr double kSettled = 1.0 / 16;

// Toward a pole the smaller magnitude at the bracket's ends at least doubles in this many
// bisection steps (its ends lie within the bracket's width of the pole); toward a jump of
// bounded size it stops growing.
constexpr int kDoublingSteps = 8;

// The value halfway between a and b, also where a + b would overflow.
double Halfway(double a, double b) { return a / 2 + b / 2; }

bool StrictlyBetween(double m, double a, double b) { return a < b ? m > a && m < b : m > b && m < a; }

bool OppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }
bool SameSign(double a, double b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

}  // namespace

TCurveWalk::TCurveWalk(TCurvePath& path, const TCurveView& view, int functions, Evaluate at)
    : path_(path), view_(view), functions_(std::clamp(functions, 1, 2)), at_(std::move(at)) {}

bool TCurveWalk::Jumps(const TCurveSample& c) const {
    return !first_ && (std::abs(c.x - px_) >= view_.gapX || std::abs(c.y - py_) >= view_.gapY);
}

void TCurveWalk::Sample(const TCurveSample& c) {
    const bool jump = Jumps(c);
    const bool broken = !c.ok || (jump && view_.Contains(c.x, c.y));
    if (!broken) {
        if (prevBroken_ || jump)
            path_.Start(c.x, c.y);
        else
            path_.To(c.x, c.y);
    }
    Previous(c, broken);
}

void TCurveWalk::Continue(const TCurveSample& c) {
    if (prevBroken_) path_.Start(px_, py_);
    path_.To(c.x, c.y);
    Previous(c, false);
}

void TCurveWalk::Begin(const TCurveSample& c) {
    path_.Start(c.x, c.y);
    Previous(c, false);
}

void TCurveWalk::Previous(const TCurveSample& c, bool broken) {
    prevBroken_ = broken;
    px_ = c.x;
    py_ = c.y;
    first_ = false;
}

double TCurveWalk::Pixels(const TCurveSample& a, const TCurveSample& b) const {
    return std::max(std::abs(a.x - b.x) * view_.kx, std::abs(a.y - b.y) * view_.ky);
}

TCurveSample TCurveWalk::At(double s) {
    --budget_;
    return at_(s);
}

void TCurveWalk::Add(const TCurveSample& c) {
    budget_ += kEvaluationsPerSample;
    if (!havePrev_) {
        havePrev_ = true;
        prev_ = c;
        Sample(c);
        return;
    }
    const TCurveSample p = prev_;
    prev_ = c;
    if (p.ok != c.ok) {
        Edge(p, c);
        return;
    }
    if (!c.ok) {
        Sample(c);
        return;
    }
    for (int k = 0; k < functions_; ++k)
        if (OppositeSigns(p.f[k], c.f[k]) && Pole(p, c, k)) return;
    unsigned grows = 0, falls = 0;
    for (int k = 0; k < functions_; ++k) {
        if (!SameSign(p.f[k], c.f[k])) continue;
        grows |= static_cast<unsigned>(std::abs(c.f[k]) > std::abs(p.f[k])) << k;
        falls |= static_cast<unsigned>(std::abs(c.f[k]) < std::abs(p.f[k])) << k;
    }
    receding_ &= falls;
    if (receding_ != 0) {
        Continue(c);
        return;
    }
    if (!held_.empty()) {
        if ((heldGrowing_ & grows) != 0) {
            heldGrowing_ &= grows;
            held_.push_back(c);
            return;
        }
        ReleaseHeld();
    }
    if (grows != 0 && Jumps(c)) {
        held_.push_back(c);
        heldGrowing_ = grows;
        return;
    }
    Sample(c);
}

void TCurveWalk::Finish() { ReleaseHeld(); }

void TCurveWalk::DrawHeld() {
    for (const TCurveSample& q : held_) Continue(q);
    held_.clear();
    heldGrowing_ = 0;
}

void TCurveWalk::ReleaseHeld() {
    for (const TCurveSample& q : held_) Sample(q);
    held_.clear();
    heldGrowing_ = 0;
}

void TCurveWalk::TowardEdge(TCurveSample good, TCurveSample bad, std::vector<TCurveSample>& out) {
    for (int step = 0; step < kMaxSteps && budget_ > 0; ++step) {
        const double s = Halfway(good.s, bad.s);
        if (!StrictlyBetween(s, good.s, bad.s)) return;
        const TCurveSample m = At(s);
        if (!m.ok) {
            bad = m;
            continue;
        }
        const double moved = Pixels(good, m);
        out.push_back(m);
        good = m;
        if (!view_.Contains(m.x, m.y) || moved < kSettled) return;
    }
}

void TCurveWalk::Edge(const TCurveSample& p, const TCurveSample& c) {
    left_.clear();
    receding_ = 0;
    if (p.ok) {
        // on from p to the edge, then c breaks the curve
        TowardEdge(p, c, left_);
        DrawHeld();
        for (const TCurveSample& q : left_) Continue(q);
        Sample(c);
        return;
    }
    // from the edge to c
    TowardEdge(c, p, left_);
    if (left_.empty()) {
        Begin(c);
    } else {
        Begin(left_.back());
        for (size_t i = left_.size() - 1; i-- > 0;) Continue(left_[i]);
        Continue(c);
    }
    receding_ = (1u << functions_) - 1;
}

bool TCurveWalk::Pole(const TCurveSample& p, const TCurveSample& c, int k) {
    left_.clear();
    right_.clear();
    TCurveSample lo = p, hi = c;
    bool failed = false;
    // the smaller magnitude at the ends after the last steps, step i at i % size
    std::array<double, kDoublingSteps + 1> smaller{};
    smaller[0] = std::min(std::abs(lo.f[k]), std::abs(hi.f[k]));
    for (int step = 0;; ++step) {
        if (step == kMaxSteps || budget_ <= 0) return false;
        if (step >= kDoublingSteps && !(smaller[step % smaller.size()] >= 2 * smaller[(step - kDoublingSteps) % smaller.size()]))
            return false;
        const double s = Halfway(lo.s, hi.s);
        if (!StrictlyBetween(s, lo.s, hi.s)) return false;
        const TCurveSample m = At(s);
        if (!m.ok) {
            // Nothing joins the sides: each runs on to the last point that evaluates.
            TowardEdge(lo, m, left_);
            TowardEdge(hi, m, right_);
            failed = true;
            break;
        }
        const bool onLo = SameSign(m.f[k], lo.f[k]);
        if (!onLo && !SameSign(m.f[k], hi.f[k])) return false;  // a zero
        TCurveSample& end = onLo ? lo : hi;
        // Toward a crossing of 0 the magnitude falls; toward a pole it grows.
        if (!(std::abs(m.f[k]) > std::abs(end.f[k]))) return false;
        end = m;
        (onLo ? left_ : right_).push_back(m);
        smaller[(step + 1) % smaller.size()] = std::min(std::abs(lo.f[k]), std::abs(hi.f[k]));
        if (!view_.Contains(lo.x, lo.y) && !view_.Contains(hi.x, hi.y)) break;
    }
    // Held samples run on toward the pole when they grow in its function.
    if (failed || ((heldGrowing_ >> k) & 1u) != 0)
        DrawHeld();
    else
        ReleaseHeld();
    for (const TCurveSample& q : left_) Continue(q);
    if (right_.empty()) {
        Begin(c);
    } else {
        Begin(right_.back());
        for (size_t i = right_.size() - 1; i-- > 0;) Continue(right_[i]);
        Continue(c);
    }
    receding_ = failed ? (1u << functions_) - 1 : 1u << k;
    return true;
}
