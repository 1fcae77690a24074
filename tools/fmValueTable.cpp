/*
 * Holds the "Value Table" dialog and the free functions it uses. CheckValueTableFields validates
 * the typed fields, TabulateValues steps the variable through the range and evaluates a compiled
 * formula at each point, and ValueTableCells turns the rows into grid text. Execute creates a
 * TToolContext for the length of the modal run and drops it afterwards; Calculate does nothing
 * without one. Calculate checks the fields, parses them, seeds the variable, compiles, tabulates
 * and fills the grid. Copy and Save both take ReportLines, which is built from the grid and the
 * formula box.
 */
#include "tools/fmValueTable.h"

#include "editors/cstValidationClass.h"
#include "engine/ZMMath.h"
#include "engine/ZMNumber.h"
#include "platform/ZMGuardedClick.h"
#include "platform/ZMLocale.h"
#include "platform/ZMMessage.h"
#include "platform/ZMNamedControls.h"
#include "platform/cstCHMHelpClass.h"
#include "plot/ZMFunTabObj.h"
#include "tools/ZMTextReport.h"
#include "tools/ZMToolContext.h"
#include "tools/ZMToolFields.h"
#include "tools/ZMToolGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

std::string CheckValueTableFields(const TValueTableFields& fields, char decimalSeparator) {
    // Each message is registered under its number before its check. The checks run in field order,
    // so the message returned belongs to the first failure among Variable, From, UpTo, the From <
    // UpTo comparison, then Step.
    TValidObject v(decimalSeparator);
    v.SetText(fields.Variable);
    v.AddMessage(1, "The variable name cannot be null.");
    v.CheckNotEmpty(1);
    v.SetText(fields.From);
    v.AddMessage(2, "The initial value of a variable cannot be null.");
    v.CheckNotEmpty(2);
    v.AddMessage(3, "The initial value of a variable must be a number.");
    v.CheckIsFloat(3);
    v.SetText(fields.UpTo);
    v.AddMessage(4, "The final value of a variable cannot be null.");
    v.CheckNotEmpty(4);
    v.AddMessage(5, "The final value of a variable must be a number.");
    v.CheckIsFloat(5);
    // The text is set back to From so the comparison reads From against UpTo; both have already
    // passed their number checks.
    v.SetText(fields.From);
    v.AddMessage(6, "The initial value of a variable must be less than the The final value of it.");
    v.CheckLessThanText(fields.UpTo, 6);
    v.SetText(fields.Step);
    v.AddMessage(7, "The increased step of a variable cannot be null.");
    v.CheckNotEmpty(7);
    v.AddMessage(8, "The increased step of a variable must be a number.");
    v.CheckIsFloat(8);
    v.AddMessage(9, "The increased step of a variable must be greater than 0.");
    // TabulateValues relies on a positive step, so a step of 0 or less never reaches it.
    v.CheckGreaterThan(9, 0);
    return v.LastError == 0 ? std::string() : v.NextErrorMessage();
}

double ShownPoint(double v, double step) {
    // A point that should land on 0 but carries a rounding residue is shown as 0. The limit scales
    // with the step, so tiny steps keep their own small points.
    if (std::fabs(v) <= 1e-9 * step) return 0;
    // The 15 significant digits FloatToStr writes, read back.
    char text[32];
    // Scientific with precision 14 gives one digit before the point and 14 after, i.e. 15
    // significant digits. For example, 0.1 * 3 = 0.30000000000000004 is written as
    // 3.00000000000000e-01 and read back as 0.3.
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 14);
    double shown = v;
    // If either conversion fails, the unrounded point is kept.
    if (written.ec != std::errc() || std::from_chars(text, written.ptr, shown).ec != std::errc()) return v;
    return shown;
}

TValueTableRun TabulateValues(zm::TExpCal& formula, zm::TVarMemory& vars, std::string_view variable, double from,
                              double upTo, double step) {
    TValueTableRun run;
    double previous = from;
    int points = 0;
    // Each point is computed from `from`, never by adding up steps, so a decimal step reaches
    // upTo as closely as the arithmetic allows.
    for (std::int64_t k = 0;; ++k) {
        double v = ShownPoint(from + static_cast<double>(k) * step, step);
        // This stops the loop when from + k * step rounds back to the previous point or becomes
        // NaN, either of which would otherwise loop forever.
        if (k > 0 && !(v > previous)) break;  // the step no longer moves the point
        if (v > upTo) {
            // Beyond upTo, the loop ends unless the overshoot is within 1E-9 * step and upTo
            // itself has not yet been tabulated. For example, from 0, upTo 1 and step 0.3 give 0,
            // 0.3, 0.6 and 0.9; 1.2 overshoots by 0.3, so 0.9 is the last row.
            if (!(v - upTo <= 1e-9 * step && upTo > previous)) break;
            v = upTo;  // a rounding past the end: the end itself is the last point
        }
        // The limit is tested before counting, so at most kToolGridMaxRows points are evaluated,
        // and only a further valid point sets Limited. Failed points count too, so Rows can hold
        // fewer.
        if (points == kToolGridMaxRows) {
            run.Limited = true;
            break;
        }
        ++points;
        // The variable is set before Calculate so the value belongs to the point shown. A point
        // that fails is counted and marks Failed but adds no row.
        vars.SetValue(variable, v);
        if (formula.Calculate()) run.Rows.emplace_back(v, formula.Value);
        else run.Failed = true;
        previous = v;
    }
    return run;
}

std::vector<QString> ValueTableCells(const TValueTableRun& run, char decimalSeparator) {
    std::vector<QString> cells;
    cells.reserve(run.Rows.size() * 2);
    for (const auto& [point, value] : run.Rows) {
        // The point and the value both use FloatToStr with the caller's separator, two cells per
        // row.
        cells.push_back(QString::fromStdString(zm::FloatToStr(point, decimalSeparator)));
        cells.push_back(QString::fromStdString(zm::FloatToStr(value, decimalSeparator)));
    }
    return cells;
}

namespace {

// This is the second column's header, e.g. variable "t" gives "f(t)".
QString ValueHeader(const QString& variable) { return QStringLiteral("f(") + variable + QLatin1Char(')'); }

}  // namespace

// Report_ exists from construction on, so SetFileChooser may be called before Execute.
TFormValueTable::TFormValueTable(QWidget* parent) : QDialog(parent), Report_(std::make_unique<TTextReport>()) {
    setWindowTitle(QStringLiteral("Value Table"));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left);

    auto* generate = new QGroupBox(QStringLiteral("Generate Value Table"), this);
    auto* fields = new QGridLayout(generate);
    ComboBox1 = NewFormulaBox(generate, "ComboBox1");
    ComboBox1->setMinimumWidth(220);
    // These are the default field texts: variable x, range -10 to 10, step 1.
    Edit1 = NamedEdit(generate, "Edit1", "x");
    Edit2 = NamedEdit(generate, "Edit2", "-10");
    Edit3 = NamedEdit(generate, "Edit3", "10");
    Edit4 = NamedEdit(generate, "Edit4", "1");
    fields->addWidget(new QLabel(QStringLiteral("Formula"), generate), 0, 0);
    fields->addWidget(ComboBox1, 0, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Variable"), generate), 1, 0);
    fields->addWidget(Edit1, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("from"), generate), 2, 0);
    fields->addWidget(Edit2, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("up to"), generate), 2, 2);
    fields->addWidget(Edit3, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("Step"), generate), 3, 0);
    fields->addWidget(Edit4, 3, 1);
    QPushButton* calculate = NamedButton(generate, "Button1", "Calculate");
    // Calculate is the default button, so Enter in a field runs it.
    calculate->setDefault(true);
    QPushButton* clear = NamedButton(generate, "Button5", "Clear");
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(calculate);
    actions->addWidget(clear);
    fields->addLayout(actions, 4, 0, 1, 4);
    left->addWidget(generate);

    auto* output = new QGroupBox(QStringLiteral("Output Result"), this);
    auto* outputLayout = new QHBoxLayout(output);
    QPushButton* copy = NamedButton(output, "Button2", "Copy to Clipboard");
    QPushButton* save = NamedButton(output, "Button3", "Save to file...");
    outputLayout->addWidget(copy);
    outputLayout->addWidget(save);
    left->addWidget(output);
    left->addStretch();

    auto* closing = new QHBoxLayout;
    QPushButton* help = NamedButton(this, "Button6", "Help");
    QPushButton* close = NamedButton(this, "Button4", "Close");
    closing->addStretch();
    closing->addWidget(help);
    closing->addWidget(close);
    left->addLayout(closing);

    // The grid has two columns, and its view sits to the right of the controls with stretch 1, so
    // it takes any extra width.
    Grid_ = new TToolGrid(2, this);
    QTableView* view = NewToolGridView(Grid_, this, QStringLiteral("StringGrid1"));
    view->setMinimumSize(380, 360);
    top->addWidget(view, 1);

    onClick(calculate, this, &TFormValueTable::Button1Click);
    onClick(clear, this, &TFormValueTable::Button5Click);
    onClick(copy, this, &TFormValueTable::Button2Click);
    onClick(save, this, &TFormValueTable::Button3Click);
    onClick(help, this, &TFormValueTable::Button6Click);
    onClick(close, this, &TFormValueTable::Button4Click);
}

TFormValueTable::~TFormValueTable() = default;

void TFormValueTable::SetFileChooser(FileChooser* chooser) { Report_->SetFileChooser(chooser); }

void TFormValueTable::Execute(const TMemory* Memory) {
    Memory_ = Memory;
    // A new context is made on each Execute, so variables set during one run do not carry into the
    // next.
    Context_ = std::make_unique<TToolContext>();
    FormShow();
    exec();
    // The context is dropped once exec() returns, so a later Button1Click returns at once.
    Context_.reset();
    Memory_ = nullptr;
}

void TFormValueTable::FormShow() {
    // The formula list is rebuilt from Memory on every show; entries for which GetFunction yields
    // null are skipped.
    ComboBox1->clear();
    if (Memory_) {
        for (std::size_t i = 0; i < Memory_->Count(); ++i)
            if (const TFunctionObj* f = Memory_->GetFunction(static_cast<std::ptrdiff_t>(i)))
                ComboBox1->addItem(QString::fromStdString(f->Exp));
    }
    // No entry is selected and the edit text is blank, so the user starts from an empty formula.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
    // The header resets to x and f(x) whatever Edit1 holds; Calculate and Clear later follow
    // Edit1.
    Grid_->SetHeader({QStringLiteral("x"), QStringLiteral("f(x)")});
    ComboBox1->setFocus();
}

void TFormValueTable::Button1Click() {
    // Outside Execute there is no context to compile in, so the click is ignored.
    if (!Context_) return;
    const char sep = decimalSeparator();
    const TValueTableFields fields{Edit1->text().toStdString(), Edit2->text().toStdString(),
                                   Edit3->text().toStdString(), Edit4->text().toStdString()};
    const std::string failed = CheckValueTableFields(fields, sep);
    // A failed check shows only its message and leaves the grid as it was.
    if (!failed.empty()) {
        message(this, MsgKind::Error, QString::fromStdString(failed));
        return;
    }
    double from = 0, upTo = 0, step = 0;
    // The results of these parses are not checked again, because CheckValueTableFields already
    // accepted all three texts as numbers.
    zm::TryStrToFloat(fields.From, from, sep);
    zm::TryStrToFloat(fields.UpTo, upTo, sep);
    zm::TryStrToFloat(fields.Step, step, sep);

    // The variable exists before the formula is compiled, so a formula in it compiles as one.
    Context_->VarMemory.SetValue(fields.Variable, from);
    zm::TExpCal formula(ComboBox1->currentText().toStdString(), Context_->OperatorLib, Context_->VarMemory,
                        Context_->ConstMemory);
    // An invalid formula gives a warning and leaves the grid untouched.
    if (formula.Valid == 0) {
        message(this, MsgKind::Warning, QStringLiteral("Expression is illegal."));
        return;
    }
    const QString variable = Edit1->text();
    // The header follows Edit1 as typed, e.g. "t" gives the columns t and f(t).
    Grid_->SetHeader({variable, ValueHeader(variable)});
    const TValueTableRun run = TabulateValues(formula, Context_->VarMemory, fields.Variable, from, upTo, step);
    Grid_->SetBody(ValueTableCells(run, sep));
    // Both messages can appear for one run: the row-limit notice first, then the evaluation
    // warning.
    if (run.Limited) TellRowLimit(this);
    if (run.Failed) message(this, MsgKind::Warning, QStringLiteral("An error occurs during expression calculation."));
}

void TFormValueTable::Button5Click() {
    const QString variable = Edit1->text();
    // Clear empties the body but keeps the header in step with the variable now in Edit1.
    Grid_->SetHeader({variable, ValueHeader(variable)});
    Grid_->Clear();
}

QStringList TFormValueTable::ReportLines() const {
    QStringList lines;
    // The first line joins the grid cell at (1, 0) to the current formula box text with '='. That
    // text may have been edited since the last Calculate.
    lines.append(Grid_->Cell(1, 0) + QLatin1Char('=') + ComboBox1->currentText());
    lines.append(QString());
    // Each row's two cells are separated by three tabs.
    lines.append(Grid_->Lines(QStringLiteral("\t\t\t")));
    return lines;
}

void TFormValueTable::Button2Click() { TTextReport::Copy(ReportLines()); }

// Save goes through Report_, so a chooser set with SetFileChooser is used here.
void TFormValueTable::Button3Click() { Report_->Save(this, ReportLines()); }

void TFormValueTable::Button6Click() {
    TCHMHelp().ShowTopic(this, QStringLiteral("ZMHelp.chm"), QStringLiteral("ch04_01.htm#42"), 1);
}

// Closing ends exec(), after which Execute drops the context and forgets Memory.
void TFormValueTable::Button4Click() { close(); }
