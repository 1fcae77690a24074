/*
 * Builds the "Intersections" report: six parameter labels in one group box, and a point-count
 * label over a two-column grid in another. Execute stores the fields and FormShow reads only those
 * members, so they must be set before it runs. FormShow fills the labels, scans with
 * FindIntersections over TScanGrid(Min, Max, Steps) and writes each (x, y) rounded to Accuracy.
 * ClipboardLines and FileLines both reuse the label texts and the grid, and differ only in the
 * blank lines before the count.
 */
#include "tools/fmIntersectionResult.h"

#include "engine/ZMNumber.h"
#include "platform/ZMLocale.h"
#include "platform/ZMNamedControls.h"
#include "tools/ZMCurvePair.h"
#include "tools/ZMScan.h"
#include "tools/ZMScanIntersections.h"
#include "tools/ZMToolGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

// Index i pairs caption i with Labels_[i] and with values[i] in FormShow, so all three must keep
// the same order.
const char* const kParameterCaptions[6] = {"Y1(x) = ",        "Y2(x) = ",
                                           "Minimum of X = ",  "Maximum of X = ",
                                           "Numbers of steps = ", "Accuracy (decimal signs) = "};
const QString kPointsCaption = QStringLiteral("Intersection Points: ");

}  // namespace

TFormIntersectionResult::TFormIntersectionResult(QWidget* parent)
    : TReportWindow(QStringLiteral("Intersections"), QStringLiteral("ch04_01.htm#44"), parent) {
    auto* top = new QVBoxLayout(this);

    auto* parameters = new QGroupBox(QStringLiteral("Parameters"), this);
    auto* parameterLayout = new QGridLayout(parameters);
    const char* const names[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    // Labels 0 and 1 take rows 0 and 1 across both columns. The rest go two to a row at row 1 + i
    // / 2 and column i % 2, e.g. i = 2 to (2, 0), i = 3 to (2, 1), i = 4 to (3, 0) and i = 5 to
    // (3, 1).
    for (int i = 0; i < 6; ++i) {
        Labels_[i] = NamedLabel(parameters, names[i], "");
        if (i < 2)
            parameterLayout->addWidget(Labels_[i], i, 0, 1, 2);  // the formulas, one a row
        else
            parameterLayout->addWidget(Labels_[i], 1 + i / 2, i % 2);  // the numbers, two a row
    }
    top->addWidget(parameters);

    auto* results = new QGroupBox(QStringLiteral("Result Report"), this);
    auto* resultLayout = new QVBoxLayout(results);
    Label7 = NamedLabel(results, "Label7", "");
    Grid_ = new TToolGrid(2, this);
    QTableView* view = NewToolGridView(Grid_, results, QStringLiteral("StringGrid1"));
    view->setMinimumSize(360, 240);
    resultLayout->addWidget(Label7);
    resultLayout->addWidget(view);
    top->addWidget(results, 1);

    AddButtons(top);
}

std::uint8_t TFormIntersectionResult::Execute(const std::string& exp1, const std::string& exp2, double min,
                                              double max, std::int32_t steps, std::int32_t accuracy) {
    Exp1 = exp1;
    Exp2 = exp2;
    Min = min;
    Max = max;
    Steps = steps;
    Accuracy = accuracy;
    // Result is reset on each run, so a value left from an earlier run is never returned.
    Result = 0;
    // Filling happens before exec(), so the report is complete when the modal loop first paints
    // it.
    FormShow();
    exec();
    return Result;
}

void TFormIntersectionResult::FormShow() {
    // The same separator formats Min, Max and every rounded cell, so the whole report follows one
    // locale.
    const char sep = decimalSeparator();
    const QString values[6] = {QString::fromStdString(Exp1),
                               QString::fromStdString(Exp2),
                               QString::fromStdString(zm::FloatToStr(Min, sep)),
                               QString::fromStdString(zm::FloatToStr(Max, sep)),
                               QString::number(Steps),
                               QString::number(Accuracy)};
    for (int i = 0; i < 6; ++i) Labels_[i]->setText(QString::fromLatin1(kParameterCaptions[i]) + values[i]);
    Grid_->SetHeader({QStringLiteral(" x"), QStringLiteral(" y")});

    TCurvePair curves(Exp1, Exp2);
    // run.Rows holds the (x, y) pairs found; run.Limited is set when the table was cut.
    const TIntersectionRun run = FindIntersections(curves, TScanGrid(Min, Max, Steps));
    std::vector<QString> cells;
    // There are two cells per row, x then y, laid row by row into the two-column grid.
    cells.reserve(run.Rows.size() * 2);
    for (const auto& [x, y] : run.Rows) {
        cells.push_back(QString::fromStdString(FormatRounded(x, Accuracy, sep)));
        cells.push_back(QString::fromStdString(FormatRounded(y, Accuracy, sep)));
    }
    Grid_->SetBody(std::move(cells));
    // The count is of the rows listed, so after a cut it counts only the kept rows.
    Label7->setText(kPointsCaption + QString::number(run.Rows.size()));
    if (run.Limited) TellRowLimit(this);
}

QStringList TFormIntersectionResult::ParameterLines() const {
    QStringList lines;
    for (const QLabel* label : Labels_) lines << label->text();
    return lines;
}

QStringList TFormIntersectionResult::ClipboardLines() const {
    QStringList lines = ParameterLines();
    // The clipboard text puts one blank line between the parameters and the count.
    lines << QString() << Label7->text();
    lines << Grid_->Lines(QStringLiteral("\t"));
    return lines;
}

QStringList TFormIntersectionResult::FileLines() const {
    QStringList lines = ParameterLines();
    // The file text puts two blank lines between the parameters and the count, where the clipboard
    // text has one.
    lines << QString() << QString() << Label7->text();
    lines << Grid_->Lines(QStringLiteral("\t"));
    return lines;
}
