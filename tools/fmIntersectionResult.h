#pragma once
// "Intersections" report: scans the grid of TScanGrid for the intersections of Y1(x) and Y2(x)
// when it is shown (FindIntersections), lists them rounded to the chosen accuracy, and hands the
// list on as text.

#include "tools/ZMReportWindow.h"

#include <cstdint>
#include <string>

class QLabel;
class TToolGrid;

class TFormIntersectionResult final : public TReportWindow {
    Q_OBJECT
public:
    explicit TFormIntersectionResult(QWidget* parent = nullptr);

    // Stores everything, runs the scan in a context of its own and shows the report modally.
    // Returns Result, always 0.
    std::uint8_t Execute(const std::string& exp1, const std::string& exp2, double min, double max,
                         std::int32_t steps, std::int32_t accuracy);
    // Fills the labels and runs the scan; one box when the table was cut.
    void FormShow();

    const TToolGrid& Grid() const { return *Grid_; }
    QStringList ClipboardLines() const override;
    QStringList FileLines() const override;

    std::string Exp1;
    std::string Exp2;
    double Min = 0;
    double Max = 0;
    std::int32_t Steps = 0;
    std::int32_t Accuracy = 0;
    std::uint8_t Result = 0;

private:
    QStringList ParameterLines() const;

    QLabel* Labels_[6] = {};  // "Y1(x) = " ... "Accuracy (decimal signs) = "
    QLabel* Label7 = nullptr;  // "Intersection Points: "
    TToolGrid* Grid_ = nullptr;
};
