#pragma once
// Two formulas Y1(x) and Y2(x) compiled for one action of the intersection or integration tool, in
// a context of their own (x = 0, y = 0, PI) that goes with them. As the function of a scan they
// are Y1 - Y2, which evaluates where both do. Plain C++.

#include "engine/ZMMath.h"
#include "tools/ZMScan.h"
#include "tools/ZMToolContext.h"

#include <cstdint>
#include <string>
#include <vector>

class TCurvePair final : public TScanFunction {
public:
    TCurvePair(const std::string& exp1, const std::string& exp2);
    TCurvePair(const TCurvePair&) = delete;
    TCurvePair& operator=(const TCurvePair&) = delete;

    // "" when both compile, else the message of the first that does not.
    std::string IllegalMessage() const;
    // Y1 and Y2 at x; false when either fails there.
    bool Both(double x, double& y1, double& y2);
    // Y1 - Y2.
    TScanPoint At(double x) override;
    void AtEach(const double* xs, std::size_t count, double* ys, std::uint8_t* ok) override;

private:
    TToolContext Context_;
    zm::TExpCal Y1_;
    zm::TExpCal Y2_;
    int Slot_;  // of x
    std::vector<double> Y2Values_;
    std::vector<std::uint8_t> Y2Ok_;
};
