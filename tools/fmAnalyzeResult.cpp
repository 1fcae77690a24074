/*
 * Builds the modal "Analysis Result" window. Execute stores its arguments in the public fields,
 * and FormShow reads only those fields: it fills the parameter captions and the derivative box,
 * then runs the zero scan and the extremum scan on one shared TScanGrid. Each scan gets its own
 * formula evaluator. Found values are rounded to Accuracy decimals with the locale's separator and
 * placed in a one-column table (X) and a three-column table (kind, X, Y), and each count is
 * appended to its caption. ClipboardLines and FileLines turn the same labels and tables into
 * tab-separated text in two slightly different layouts.
 */
#include "tools/fmAnalyzeResult.h"

#include "engine/ZMMath.h"
#include "engine/ZMNumber.h"
#include "platform/ZMLocale.h"
#include "platform/ZMNamedControls.h"
#include "tools/ZMScan.h"
#include "tools/ZMScanExtrema.h"
#include "tools/ZMScanZeros.h"
#include "tools/ZMToolFields.h"
#include "tools/ZMToolGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

const QString kFormulaCaption = QStringLiteral("Y(x) = ");
const QString kMinCaption = QStringLiteral("Minimum of X = ");
const QString kMaxCaption = QStringLiteral("Maximum of X =");
const QString kStepsCaption = QStringLiteral("Number of steps = ");
const QString kAccuracyCaption = QStringLiteral("Accuracy (decimal signs) = ");
const QString kZerosCaption = QStringLiteral("Zeros of function : ");
const QString kExtremaCaption = QStringLiteral("Extrema of function : ");

// FormatRounded yields a std::string; this only converts it so it can go into a grid cell.
QString Rounded(double value, std::int32_t accuracy, char sep) {
    return QString::fromStdString(FormatRounded(value, accuracy, sep));
}

}  // namespace

// Three groups are stacked: parameters, the read-only derivative, and the results. Only the
// results group gets stretch 1, so any extra height goes to the two tables. Width is split 1:2
// between the zeros table and the wider three-column extrema table.
TFormAnalyzeResult::TFormAnalyzeResult(QWidget* parent)
    : TReportWindow(QStringLiteral("Analysis Result"), QStringLiteral("ch04_01.htm#43"), parent) {
    auto* top = new QVBoxLayout(this);

    auto* parameters = new QGroupBox(QStringLiteral("Analysis Parameter"), this);
    auto* parameterLayout = new QGridLayout(parameters);
    Label1 = NamedLabel(parameters, "Label1", "");
    Label2 = NamedLabel(parameters, "Label2", "");
    Label3 = NamedLabel(parameters, "Label3", "");
    Label4 = NamedLabel(parameters, "Label4", "");
    Label5 = NamedLabel(parameters, "Label5", "");
    parameterLayout->addWidget(Label1, 0, 0, 1, 2);
    parameterLayout->addWidget(Label2, 1, 0);
    parameterLayout->addWidget(Label3, 1, 1);
    parameterLayout->addWidget(Label4, 2, 0);
    parameterLayout->addWidget(Label5, 2, 1);
    top->addWidget(parameters);

    auto* derivative = new QGroupBox(QStringLiteral("Derivative of function"), this);
    auto* derivativeLayout = new QVBoxLayout(derivative);
    Edit1 = NamedEdit(derivative, "Edit1", "");
    Edit1->setReadOnly(true);
    derivativeLayout->addWidget(Edit1);
    top->addWidget(derivative);

    auto* results = new QGroupBox(QStringLiteral("Result Report"), this);
    auto* resultLayout = new QGridLayout(results);
    Label6 = NamedLabel(results, "Label6", "");
    Label7 = NamedLabel(results, "Label7", "");
    // Both grids are parented to the window, which owns them. Their column counts must match the
    // cells per row that FormShow hands to SetBody.
    Zeros_ = new TToolGrid(1, this);
    Extrema_ = new TToolGrid(3, this);
    QTableView* zerosView = NewToolGridView(Zeros_, results, QStringLiteral("StringGrid1"));
    QTableView* extremaView = NewToolGridView(Extrema_, results, QStringLiteral("StringGrid2"));
    zerosView->setMinimumSize(160, 220);
    extremaView->setMinimumSize(320, 220);
    resultLayout->addWidget(Label6, 0, 0);
    resultLayout->addWidget(zerosView, 1, 0);
    resultLayout->addWidget(Label7, 0, 1);
    resultLayout->addWidget(extremaView, 1, 1);
    resultLayout->setColumnStretch(0, 1);
    resultLayout->setColumnStretch(1, 2);
    top->addWidget(results, 1);

    AddButtons(top);
}

// Every argument is stored before FormShow because FormShow reads only the fields. Result is reset
// to 0 and nothing in this class sets it again, so the return is always 0.
std::uint8_t TFormAnalyzeResult::Execute(const std::string& formula, const std::string& derivativeText,
                                         TMemory* memory, zm::TOperatorLib& operatorLib, zm::TVarMemory& varMemory,
                                         zm::TVarMemory& constMemory, std::uint8_t doZeros, std::uint8_t doExtrema,
                                         std::uint8_t showDerivative, double min, double max, std::int32_t steps,
                                         std::int32_t accuracy) {
    Formula = formula;
    DerivativeText = derivativeText;
    Memory = memory;
    OperatorLib = &operatorLib;
    VarMemory = &varMemory;
    ConstMemory = &constMemory;
    DoZeros = doZeros;
    DoExtrema = doExtrema;
    ShowDerivative = showDerivative;
    Min = min;
    Max = max;
    Steps = steps;
    Accuracy = accuracy;
    Result = 0;
    FormShow();
    exec();
    return Result;
}

void TFormAnalyzeResult::FormShow() {
    // The separator is read once, so the captions and the table cells show the same decimal
    // separator.
    const char sep = decimalSeparator();
    Label1->setText(kFormulaCaption + QString::fromStdString(Formula));
    Label2->setText(kMinCaption + QString::fromStdString(zm::FloatToStr(Min, sep)));
    Label3->setText(kMaxCaption + QString::fromStdString(zm::FloatToStr(Max, sep)));
    Label4->setText(kStepsCaption + QString::number(Steps));
    Label5->setText(kAccuracyCaption + QString::number(Accuracy));
    ShowResultText(*Edit1, ShowDerivative ? QString::fromStdString(DerivativeText) : QString());
    Label6->setText(kZerosCaption);
    Label7->setText(kExtremaCaption);
    // Headers are set and tables cleared before the context check below. That way, even a window
    // without a context shows both tables with their header and one empty row.
    Zeros_->SetHeader({QStringLiteral(" X")});
    Extrema_->SetHeader({QString(), QStringLiteral(" X"), QStringLiteral(" Y")});
    Zeros_->Clear();
    Extrema_->Clear();
    // Without the operator library or either memory, no scan runs and the captions carry no count.
    if (!OperatorLib || !VarMemory || !ConstMemory) return;

    const TScanGrid grid(Min, Max, Steps);
    bool limited = false;
    if (DoZeros) {
        // The zero scan runs first and the extremum scan second. Since each leaves x in VarMemory
        // at the end of its walk, x ends where the last scan ran.
        zm::TExpCal f(Formula, *OperatorLib, *VarMemory, *ConstMemory);
        const TZerosRun run = FindZeros(f, *VarMemory, grid);
        std::vector<QString> cells;
        cells.reserve(run.Rows.size());
        // Each zero is rounded on its own, so two zeros closer than the chosen accuracy can show
        // the same text.
        for (double x : run.Rows) cells.push_back(Rounded(x, Accuracy, sep));
        Zeros_->SetBody(std::move(cells));
        // The count is of the zeros found, not of distinct rounded texts.
        Label6->setText(kZerosCaption + QString::number(run.Rows.size()));
        limited = run.Limited;
    }
    if (DoExtrema) {
        zm::TExpCal f(Formula, *OperatorLib, *VarMemory, *ConstMemory);
        // The slope is held to the end of this block, so the raw pointer passed to FindExtrema
        // stays valid during the scan.
        const auto slope = CompileSlope(Formula, *OperatorLib, *VarMemory, *ConstMemory);
        const TExtremaRun run = FindExtrema(f, slope.get(), *VarMemory, grid);
        std::vector<QString> cells;
        // Three cells per extremum, in row order: "Max" or "Min", then X, then Y. SetBody breaks
        // them into rows of three.
        cells.reserve(run.Rows.size() * 3);
        for (const TExtremum& e : run.Rows) {
            cells.push_back(e.IsMax ? QStringLiteral("Max") : QStringLiteral("Min"));
            cells.push_back(Rounded(e.X, Accuracy, sep));
            cells.push_back(Rounded(e.Y, Accuracy, sep));
        }
        Extrema_->SetBody(std::move(cells));
        Label7->setText(kExtremaCaption + QString::number(run.Rows.size()));
        // The two run flags are combined, so only one box shows even when both tables were cut.
        limited = limited || run.Limited;
    }
    if (limited) TellRowLimit(this);
}

// The five parameter captions, in the order formula, minimum, maximum, steps, accuracy.
QStringList TFormAnalyzeResult::ParameterLines() const {
    return {Label1->text(), Label2->text(), Label3->text(), Label4->text(), Label5->text()};
}

// The clipboard layout is: parameters, a blank line, the zeros caption, a blank line, the zero
// table's lines with its header row first, two blank lines, then the extrema caption, a blank line
// and its table. For example, two zeros give the caption, a blank, " X" and two value lines.
QStringList TFormAnalyzeResult::ClipboardLines() const {
    const QString tab = QStringLiteral("\t");
    QStringList lines = ParameterLines();
    lines << QString() << Label6->text() << QString();
    lines << Zeros_->Lines(tab);
    lines << QString() << QString() << Label7->text() << QString();
    lines << Extrema_->Lines(tab);
    return lines;
}

// The file layout puts two blank lines before each caption and none between the caption and its
// table.
QStringList TFormAnalyzeResult::FileLines() const {
    const QString tab = QStringLiteral("\t");
    QStringList lines = ParameterLines();
    lines << QString() << QString() << Label6->text();
    lines << Zeros_->Lines(tab);
    lines << QString() << QString() << Label7->text();
    lines << Extrema_->Lines(tab);
    return lines;
}
