#include "tools/ZMScanTurns.h"

namespace {

// The first j >= i below n where keep(j) fails, or n: eight points at a time while all of them
// pass, which needs no branch per point.
template <class Keep>
std::size_t While(std::size_t i, std::size_t n, Keep keep) {
    constexpr std::size_t kChunk = 8;
    while (i + kChunk <= n) {
        bool all = true;
        for (std::size_t k = 0; k < kChunk; ++k) all &= keep(i + k);
        if (!all) break;
        i += kChunk;
    }
    while (i < n && keep(i)) ++i;
    return i;
}

// The glide of side * f with the side known when compiled.
template <int Side>
std::size_t GlideOn(const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n, int trend, double floor) {
    if (trend > 0) return While(i, n, [&](std::size_t k) { return ok[k] != 0 && Side * y[k] > Side * y[k - 1]; });
    return While(i, n, [&](std::size_t k) {
        return ok[k] != 0 && Side * y[k] < Side * y[k - 1] && Side * y[k] >= floor;
    });
}

}  // namespace

int TTurnWatch::Add(const TScanPoint& q) {
    if (!open_) {
        open_ = true;
        trend_ = 0;
        first_ = last_ = q;
        return 0;
    }
    const double now = side_ * q.Y;
    const double was = side_ * last_.Y;
    if (now == was) {
        last_ = q;
        return 0;
    }
    const int trend = now > was ? 1 : -1;
    int turn = 0;
    if (trend_ == -trend) {
        turn = trend_;
        turn_ = {before_, first_, last_, q};
    }
    before_ = last_;
    first_ = last_ = q;
    trend_ = trend;
    return turn;
}

std::size_t TTurnWatch::Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i, std::size_t n) {
    if (!open_ || trend_ == 0) return i;
    const std::size_t j = side_ > 0 ? GlideOn<1>(y, ok, i, n, trend_, floor_) : GlideOn<-1>(y, ok, i, n, trend_, floor_);
    if (j == i) return i;
    before_ = j - i >= 2 ? TScanPoint{x[j - 2], y[j - 2], true} : last_;
    first_ = last_ = TScanPoint{x[j - 1], y[j - 1], true};
    return j;
}
