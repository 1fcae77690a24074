// The value table's fill of 100,000 rows into its grid model with a view attached, against two
// yardsticks of the same run: the tabulation alone, and the same cells put into a QTableWidget.
// The scans of analysis, intersections and integration at 10^7 steps, against the batch
// evaluator's own cost for the same formulas at the same points, measured in turn with them.
#include "bench/QtBenchMain.h"
#include "tools/ZMCurvePair.h"
#include "tools/ZMScan.h"
#include "tools/ZMScanExtrema.h"
#include "tools/ZMScanIntegral.h"
#include "tools/ZMScanIntersections.h"
#include "tools/ZMScanZeros.h"
#include "tools/ZMToolContext.h"
#include "tools/ZMToolGrid.h"
#include "tools/fmValueTable.h"

#include <QApplication>
#include <QTableView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The yardstick: the formulas of a scan evaluated by the batch evaluator at every grid point, in
// blocks, and nothing else (the last point is Max within a rounding).
class TBatchYardstick {
public:
    explicit TBatchYardstick(std::initializer_list<const char*> formulas) : ctx_({"x", "y"}) {
        for (const char* f : formulas)
            compiled_.push_back(std::make_unique<zm::TExpCal>(f, ctx_.OperatorLib, ctx_.VarMemory, ctx_.ConstMemory));
    }
    double Run() {
        constexpr std::size_t kBlock = 2048;
        const TScanGrid grid = ScanGrid();
        xs_.resize(kBlock);
        values_.resize(kBlock);
        ok_.resize(kBlock);
        const zm::TBatchVariable x{ctx_.VarMemory.IndexOf("x"), xs_.data()};
        double sum = 0;
        for (std::int64_t k = 0; k <= kScanSteps; k += static_cast<std::int64_t>(kBlock)) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, kScanSteps + 1 - k));
            const double first = static_cast<double>(k);
            for (std::size_t i = 0; i < n; ++i)
                xs_[i] = grid.Min() + (first + static_cast<double>(static_cast<std::int32_t>(i))) * grid.H();
            for (auto& f : compiled_) {
                f->CalculateBatch({&x, 1}, n, values_.data(), ok_.data());
                sum += values_[0];
            }
        }
        return sum;
    }

private:
    TToolContext ctx_;
    std::vector<std::unique_ptr<zm::TExpCal>> compiled_;
    std::vector<double> xs_, values_;
    std::vector<std::uint8_t> ok_;
};

// Runs the scan and its yardstick in turn, each timed by hand, so that both see the same state
// of the machine. per_step: the scan's time for one grid point; yardstick_per_step: the batch
// evaluator's for the same formulas; ratio: the one over the other.
template <class Scan>
void ScanAgainstYardstick(benchmark::State& state, std::initializer_list<const char*> formulas, Scan scan) {
    using Clock = std::chrono::steady_clock;
    TBatchYardstick yardstick(formulas);
    double scanSeconds = 0, yardstickSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(yardstick.Run());
        const auto t1 = Clock::now();
        scan();
        const auto t2 = Clock::now();
        const double seconds = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(seconds);
        scanSeconds += seconds;
        yardstickSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    const double points = static_cast<double>(state.iterations()) * static_cast<double>(kScanSteps + 1);
    state.counters["per_step"] = benchmark::Counter(scanSeconds / points * 1e9);
    state.counters["yardstick_per_step"] = benchmark::Counter(yardstickSeconds / points * 1e9);
    state.counters["ratio"] = benchmark::Counter(scanSeconds / yardstickSeconds);
}

void ScanZerosCubic(benchmark::State& state) {
    TToolContext ctx({"x", "y"});
    zm::TExpCal f("x^3-3*x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    ScanAgainstYardstick(state, {"x^3-3*x"},
                         [&] { benchmark::DoNotOptimize(FindZeros(f, ctx.VarMemory, ScanGrid()).Rows.size()); });
}
void ScanExtremaCubic(benchmark::State& state) {
    TToolContext ctx({"x", "y"});
    zm::TExpCal f("x^3-3*x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    const auto slope = CompileSlope("x^3-3*x", ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory);
    ScanAgainstYardstick(state, {"x^3-3*x"}, [&] {
        benchmark::DoNotOptimize(FindExtrema(f, slope.get(), ctx.VarMemory, ScanGrid()).Rows.size());
    });
}
void ScanIntersectionsSinCos(benchmark::State& state) {
    TCurvePair curves("sin(x)", "cos(x)");
    ScanAgainstYardstick(state, {"sin(x)", "cos(x)"},
                         [&] { benchmark::DoNotOptimize(FindIntersections(curves, ScanGrid()).Rows.size()); });
}
void ScanIntegrateSquareLine(benchmark::State& state) {
    TCurvePair curves("x^2", "x");
    ScanAgainstYardstick(state, {"x^2", "x"}, [&] { benchmark::DoNotOptimize(Integrate(curves, ScanGrid(), true)); });
}
BENCHMARK(ScanZerosCubic)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScanExtremaCubic)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScanIntersectionsSinCos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScanIntegrateSquareLine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
