/*
 * Runs the Integration dialog. One ordered list of checks validates the two curve formulas, the X
 * range and the step count. Calculate then integrates between Y1 and Y2 on a TScanGrid and shows
 * the sum, or warns of a pole. Add Graph instead stores a region formula and its interval for the
 * caller and closes with Result 1. Execute clears those outputs, fills both formula lists from
 * Memory, runs the dialog modally, and drops Memory afterwards.
 */
#include "tools/fmIntegration.h"

#include "engine/ZMNumber.h"
#include "platform/ZMGuardedClick.h"
#include "platform/ZMLocale.h"
#include "platform/ZMMessage.h"
#include "platform/ZMNamedControls.h"
#include "platform/cstCHMHelpClass.h"
#include "tools/ZMCurvePair.h"
#include "tools/ZMFieldChecks.h"
#include "tools/ZMFormulaList.h"
#include "tools/ZMScan.h"
#include "tools/ZMScanIntegral.h"
#include "tools/ZMToolFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// FirstFailedCheck returns the first failing check's message, or an empty string. Because the list
// is ordered, emptiness is reported before the number format, and Min < Max is tested only after
// both limits parse. The Y1 and Y2 messages depend on addGraph.
std::string CheckIntegrationFields(const TIntegrationFields& fields, bool addGraph, char decimalSeparator) {
    using K = TFieldCheck::Kind;
    return FirstFailedCheck(
        {
            {fields.Y1, K::NotEmpty,
             addGraph ? "Expression - Y1(x) cannot be null." : "Expression - Y1(x)cannot be null."},
            {fields.Y2, K::NotEmpty,
             addGraph ? "Expression - Y2(x) cannot be null." : "Expression - Y2(x)cannot be null."},
            {fields.Min, K::NotEmpty, "The minimum value of X cannot be null."},
            {fields.Min, K::IsFloat, "The minimum value of X must be a real number."},
            {fields.Max, K::NotEmpty, "The maximum value of X cannot be null."},
            {fields.Max, K::IsFloat, "The maximum value of X must be a real number."},
            {fields.Min, K::LessThanText, "The minimum value of X must be less than the maximum value of X.", 0,
             fields.Max},
            {fields.Steps, K::NotEmpty, "Number of integration step cannot be null."},
            {fields.Steps, K::IsInteger, "Number of integration step must be an integer."},
            {fields.Steps, K::GreaterThan, "Number of integration step must be greater than 0.", 0},
        },
        decimalSeparator);
}

// The product is 0 on either curve and negative exactly where y lies strictly between them. For
// example, with Y1 = x and Y2 = 0 at x = 2: y = 1 gives (2-1)*(0-1) = -1, while y = 3 gives
// (2-3)*(0-3) = 3.
std::string RegionText(const std::string& y1, const std::string& y2) {
    return "((" + y1 + ")-y)*((" + y2 + ")-y)";
}

// Defaults are both curves 0, X from -10 to 10, 500 steps, and absolute value on. The buttons come
// back in the order listed: Add Graph, Calculate, Cancel, Help. Calculate is the Enter default,
// and the fixed size constraint keeps the dialog at its layout's size.
TFormIntegration::TFormIntegration(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Integration"));
    auto* top = new QVBoxLayout(this);

    ComboBox1 = NewFormulaBox(this, "ComboBox1");
    ComboBox2 = NewFormulaBox(this, "ComboBox2");
    ComboBox1->setEditText(QStringLiteral("0"));
    ComboBox2->setEditText(QStringLiteral("0"));
    top->addWidget(NewFieldGroup(this, "Between", {{"Y1(x) = ", ComboBox1}, {"Y2(x) = ", ComboBox2}}));

    Edit1 = NamedEdit(this, "Edit1", "-10");
    Edit2 = NamedEdit(this, "Edit2", "10");
    Edit3 = NamedEdit(this, "Edit3", "500");
    auto* groups = new QHBoxLayout;
    groups->addWidget(NewFieldGroup(this, "Domain Range", {{"Minimum of X", Edit1}, {"Maximum of X", Edit2}}));
    QGroupBox* parameters = NewFieldGroup(this, "Parameters", {{"Number of Integration steps", Edit3}});
    CheckBox1 = NamedCheck(parameters, "CheckBox1", "Integration of absolute value (area)");
    CheckBox1->setChecked(true);
    parameters->layout()->addWidget(CheckBox1);
    groups->addWidget(parameters);
    top->addLayout(groups);

    auto* result = new QHBoxLayout;
    Edit4 = NamedEdit(this, "Edit4", "");
    Edit4->setReadOnly(true);
    result->addWidget(new QLabel(QStringLiteral("Result :"), this));
    result->addWidget(Edit4, 1);
    top->addLayout(result);

    const std::vector<QPushButton*> buttons =
        AddButtonRow(top, this, {"Add Graph"}, {"Calculate", "Cancel", "Help"});
    buttons[1]->setDefault(true);
    top->setSizeConstraint(QLayout::SetFixedSize);
    onClick(buttons[0], this, &TFormIntegration::Button1Click);
    onClick(buttons[1], this, &TFormIntegration::Button2Click);
    onClick(buttons[2], this, &TFormIntegration::Button3Click);
    onClick(buttons[3], this, &TFormIntegration::Button4Click);
}

// The region outputs are cleared, so a run that does not end through Add Graph leaves them empty.
// Memory is borrowed only while the dialog runs.
std::uint8_t TFormIntegration::Execute(const TMemory* memory) {
    Memory = memory;
    Result = 0;
    RegionText.clear();
    RegionInterval = {};
    FormShow();
    exec();
    Memory = nullptr;
    return Result;
}

// Y2's typed text is saved and restored around the refill. Y1 shows whatever FillFormulaList
// leaves in it.
void TFormIntegration::FormShow() {
    FillFormulaList(*ComboBox1, Memory, 0);
    const QString y2 = ComboBox2->currentText();
    FillFormulaList(*ComboBox2, Memory, 0);
    ComboBox2->setEditText(y2);
    ComboBox1->setFocus();
}

TIntegrationFields TFormIntegration::Fields() const {
    return {ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString(),
            Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString()};
}

// The -10 and 10 defaults survive only if a parse fails, which the checks rule out.
TInterval TFormIntegration::Range(const TIntegrationFields& fields) const {
    // The checks passed, so both limits read.
    double min = -10;
    double max = 10;
    zm::TryStrToFloat(fields.Min, min, decimalSeparator());
    zm::TryStrToFloat(fields.Max, max, decimalSeparator());
    return TInterval::CreateRange(1, min, max);
}

// An empty result means accepted: the field checks run first, then the curve pair's own formula
// check.
std::string TFormIntegration::Refusal(bool addGraph) const {
    const TIntegrationFields fields = Fields();
    const std::string failed = CheckIntegrationFields(fields, addGraph, decimalSeparator());
    return failed.empty() ? TCurvePair(fields.Y1, fields.Y2).IllegalMessage() : failed;
}

// No integral is computed here; the region text and range go to the caller, who reads them after
// Result 1.
void TFormIntegration::Button1Click() {
    const std::string refused = Refusal(true);
    if (!refused.empty()) {
        message(this, MsgKind::Warning, QString::fromStdString(refused));
        return;
    }
    const TIntegrationFields fields = Fields();
    // The global-scope qualifier picks the free function, since the member field has the same
    // name.
    RegionText = ::RegionText(fields.Y1, fields.Y2);
    RegionInterval = Range(fields);
    Result = 1;
    accept();
}

void TFormIntegration::Button2Click() {
    const std::string refused = Refusal(false);
    if (!refused.empty()) {
        message(this, MsgKind::Warning, QString::fromStdString(refused));
        return;
    }
    const char sep = decimalSeparator();
    const TIntegrationFields fields = Fields();
    const TInterval range = Range(fields);
    // N is read as a real; the checks leave only whole numbers of steps, but a hex count passes
    // them without reading as a real and counts as 500.
    double n = 500;
    if (!zm::TryStrToFloat(fields.Steps, n, sep)) n = 500;
    std::int32_t steps = 0;
    zm::TryRoundToInt32(n, steps);
    TCurvePair curves(fields.Y1, fields.Y2);
    const TScanGrid grid(range.Min, range.Max, steps);
    // The check box picks integration of the absolute value (area) over the signed value.
    const TIntegral integral = Integrate(curves, grid, CheckBox1->isChecked());
    if (integral.Pole) {
        // The result box is emptied so no earlier sum stays shown beside the warning.
        Edit4->clear();
        // The pole position is rounded to a number of decimals derived from the step width, which
        // suits the grid's resolution.
        const std::string near = FormatRounded(integral.PoleX, DecimalsForStep(grid.H()), sep);
        const QString text = QStringLiteral("The area is not finite because of a pole near x = %1.");
        message(this, MsgKind::Warning, text.arg(QString::fromStdString(near)));
        return;
    }
    Edit4->setText(QString::fromStdString(zm::FloatToStr(integral.Sum, sep)));
}

// Cancel closes with Result still 0.
void TFormIntegration::Button3Click() { reject(); }

void TFormIntegration::Button4Click() {
    TCHMHelp().ShowTopic(this, QStringLiteral("ZMHelp.chm"), QStringLiteral("ch04_01.htm#47"), 1);
}
