#include "tools/ZMScanDips.h"

#include <cmath>

bool TDipWatch::Add(const TScanPoint& q) {
    if (!(q.Ok && std::fabs(q.Y) >= limit_)) {
        on_ = false;
        return false;
    }
    if (!on_ || std::signbit(q.Y) != std::signbit(first_.Y)) {
        on_ = true;
        trend_ = 0;
        first_ = last_ = q;
        return false;
    }
    const double now = std::fabs(q.Y);
    const double was = std::fabs(last_.Y);
    if (now == was) {
        last_ = q;
        return false;
    }
    const int trend = now > was ? 1 : -1;
    const bool dip = trend_ < 0 && trend > 0;
    if (dip) dip_ = {before_, first_, last_, q};
    before_ = last_;
    first_ = last_ = q;
    trend_ = trend;
    return dip;
}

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

}  // namespace

std::size_t TDipWatch::Glide(const double* x, const double* y, const std::uint8_t* ok, std::size_t i,
                             std::size_t n) {
    if (!on_ || trend_ == 0) return i;
    std::size_t j = i;
    const double limit = limit_;
    if (!std::signbit(first_.Y)) {
        if (trend_ > 0) {
            j = While(i, n, [&](std::size_t k) { return ok[k] != 0 && y[k] > y[k - 1]; });
        } else {
            j = While(i, n, [&](std::size_t k) { return ok[k] != 0 && y[k] < y[k - 1] && y[k] >= limit; });
        }
    } else {
        if (trend_ > 0) {
            j = While(i, n, [&](std::size_t k) { return ok[k] != 0 && y[k] < y[k - 1]; });
        } else {
            j = While(i, n, [&](std::size_t k) { return ok[k] != 0 && y[k] > y[k - 1] && y[k] <= -limit; });
        }
    }
    if (j == i) return i;
    if (j - i >= 2) before_ = {x[j - 2], y[j - 2], true};
    else before_ = last_;
    first_ = last_ = {x[j - 1], y[j - 1], true};
    return j;
}
