// The value table's fill of 100,000 rows into its grid model with a view attached, against two
// yardsticks of the same run: the tabulation alone, and the same cells put into a QTableWidget.
// The scans of analysis, intersections and integration at 10^7 steps, against the batch
// evaluator's own cost for the same formulas at the same points.
#include "bench/QtBenchMain.h"
#include "tools/ZMCurvePair.h"
#include "tools/ZMScan.h"
#include "tools/ZMToolContext.h"
#include "tools/ZMToolGrid.h"
#include "tools/fmAnalyzeResult.h"
#include "tools/fmIntegration.h"
#include "tools/fmIntersectionResult.h"
#include "tools/fmValueTable.h"

#include <QApplication>
#include <QTableView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

constexpr double kUpTo = kToolGridMaxRows;  // x = 1 .. 100000 by 1

TValueTableRun Tabulate() {
    TToolContext ctx;
    ctx.VarMemory.SetValue("x", 1);
    zm::TExpCal f("x^2-3*x+sin x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    return TabulateValues(f, ctx.VarMemory, "x", 1, kUpTo, 1);
}

// What "Calculate" does after its checks: tabulate, write the texts, fill the grid, and let the
// shown view catch up.
void ValueTableFill(benchmark::State& state) {
    TToolGrid grid(2);
    grid.SetHeader({QStringLiteral("x"), QStringLiteral("f(x)")});
    QTableView* view = NewToolGridView(&grid, nullptr, QStringLiteral("StringGrid1"));
    view->resize(300, 400);
    view->show();
    for (auto _ : state) {
        grid.SetBody(ValueTableCells(Tabulate(), '.'));
        QApplication::processEvents();
    }
    state.counters["rows"] = grid.RowCount() - 1;
    delete view;
}
BENCHMARK(ValueTableFill)->Unit(benchmark::kMillisecond);

void TabulationAlone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Tabulate().Rows.data());
}
BENCHMARK(TabulationAlone)->Unit(benchmark::kMillisecond);

// The widget grid the model replaces: one item per cell.
void QTableWidgetFill(benchmark::State& state) {
    QTableWidget table(0, 2);
    table.resize(300, 400);
    table.show();
    for (auto _ : state) {
        const std::vector<QString> cells = ValueTableCells(Tabulate(), '.');
        table.setRowCount(0);
        table.setRowCount(static_cast<int>(cells.size() / 2));
        for (size_t i = 0; i < cells.size(); ++i)
            table.setItem(static_cast<int>(i / 2), static_cast<int>(i % 2), new QTableWidgetItem(cells[i]));
        QApplication::processEvents();
    }
}
BENCHMARK(QTableWidgetFill)->Unit(benchmark::kMillisecond);

constexpr std::int64_t kScanSteps = 10000000;
constexpr double kScanMin = -10, kScanMax = 10;

TScanGrid ScanGrid() { return TScanGrid(kScanMin, kScanMax, kScanSteps); }

// The time of one grid step as a counter.
void PerStep(benchmark::State& state) {
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(kScanSteps + 1),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The yardstick: each formula evaluated by the batch evaluator at every grid point, in blocks.
void BatchYardstick(benchmark::State& state, std::initializer_list<const char*> formulas) {
    constexpr std::size_t kBlock = 4096;
    TToolContext ctx({"x", "y"});
    std::vector<std::unique_ptr<zm::TExpCal>> compiled;
    for (const char* f : formulas)
        compiled.push_back(std::make_unique<zm::TExpCal>(f, ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory));
    const TScanGrid grid = ScanGrid();
    std::vector<double> xs(kBlock), values(kBlock);
    std::vector<std::uint8_t> ok(kBlock);
    const zm::TBatchVariable x{ctx.VarMemory.IndexOf("x"), xs.data()};
    for (auto _ : state) {
        double sum = 0;
        for (std::int64_t k = 0; k <= kScanSteps; k += kBlock) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, kScanSteps + 1 - k));
            for (std::size_t i = 0; i < n; ++i) xs[i] = grid.At(k + static_cast<std::int64_t>(i));
            for (auto& f : compiled) {
                f->CalculateBatch({&x, 1}, n, values.data(), ok.data());
                sum += values[0];
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    PerStep(state);
}
void YardstickCubic(benchmark::State& state) { BatchYardstick(state, {"x^3-3*x"}); }
void YardstickSinCos(benchmark::State& state) { BatchYardstick(state, {"sin(x)", "cos(x)"}); }
void YardstickSquareLine(benchmark::State& state) { BatchYardstick(state, {"x^2", "x"}); }
BENCHMARK(YardstickCubic)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickSinCos)->Unit(benchmark::kMillisecond);
BENCHMARK(YardstickSquareLine)->Unit(benchmark::kMillisecond);

void ScanZerosCubic(benchmark::State& state) {
    TToolContext ctx({"x", "y"});
    zm::TExpCal f("x^3-3*x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    for (auto _ : state) benchmark::DoNotOptimize(FindZeros(f, ctx.VarMemory, ScanGrid()).Rows.size());
    PerStep(state);
}
void ScanExtremaCubic(benchmark::State& state) {
    TToolContext ctx({"x", "y"});
    zm::TExpCal f("x^3-3*x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    for (auto _ : state) benchmark::DoNotOptimize(FindExtrema(f, ctx.VarMemory, ScanGrid()).Rows.size());
    PerStep(state);
}
void ScanIntersectionsSinCos(benchmark::State& state) {
    TCurvePair curves("sin(x)", "cos(x)");
    for (auto _ : state) benchmark::DoNotOptimize(FindIntersections(curves, ScanGrid()).Rows.size());
    PerStep(state);
}
void ScanIntegrateSquareLine(benchmark::State& state) {
    TCurvePair curves("x^2", "x");
    for (auto _ : state) benchmark::DoNotOptimize(Integrate(curves, ScanGrid(), true));
    PerStep(state);
}
BENCHMARK(ScanZerosCubic)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanExtremaCubic)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanIntersectionsSinCos)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanIntegrateSquareLine)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
