// Intersections report: the formulas' messages, the row cap's box, and the report copied and
// saved.

#include "tools/fmIntersectionResult.h"

#include "support/DialogFixture.h"
#include "support/FailedSave.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedFileChooser.h"
#include "tools/ZMCurvePair.h"
#include "tools/ZMToolGrid.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Y1 is checked first, so when both formulas are broken the message names Y1. "x*y" and "PI"
// compile because the pair's context holds x, y and PI.
TEST(CurvePair, NamesTheFirstFormulaThatDoesNotCompile) {
    EXPECT_EQ(TCurvePair("x+", "x-").IllegalMessage(), "Expression - Y1(x) is illegal.");
    EXPECT_EQ(TCurvePair("x", "x-").IllegalMessage(), "Expression - Y2(x) is illegal.");
    EXPECT_EQ(TCurvePair("x*y", "PI").IllegalMessage(), "");
}

// The recorder and chooser are declared before the report, so they are built before it and
// destroyed after it. The constructor points the report's saves at the scripted chooser.
class IntersectionResultTest : public ::testing::Test {
protected:
    IntersectionResultTest() { report.SetFileChooser(&files); }

    // The callback goes to WhileShown before Execute is called, so it is in place when the report
    // appears. The default callback does nothing.
    void Show(const char* y1, const char* y2, double min, double max, std::int32_t steps, std::int32_t accuracy,
              std::function<void()> fn = [] {}) {
        WhileShown(report, std::move(fn));
        report.Execute(y1, y2, min, max, steps, accuracy);
    }
    void Click(const char* button) { Control<QPushButton>(report, button)->click(); }

    MessageRecorder boxes;
    ScriptedFileChooser files;
    TFormIntersectionResult report;
};

// x^2 and x meet at 0 and 1, and both lie on the 4-step grid -1, -0.5, 0, 0.5, 1, so two rows
// follow the header. The copied report puts one CRLF between the parameters and the rows, and the
// saved file puts two.
TEST_F(IntersectionResultTest, TheCopiedAndSavedReportsDifferInTheirEmptyLines) {
    const QByteArray parameters =
        "Y1(x) = x^2\r\n"
        "Y2(x) = x\r\n"
        "Minimum of X = -1\r\n"
        "Maximum of X = 1\r\n"
        "Numbers of steps = 4\r\n"
        "Accuracy (decimal signs) = 2\r\n";
    const QByteArray rows = "Intersection Points: 2\r\n x\t y\r\n0\t0\r\n1\t1\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.txt"));
    files.answer(path);
    QByteArray copied;
    Show("x^2", "x", -1, 1, 4, 2, [&] {
        Click("Button1");
        // Read between the clicks, so it holds what Button1 copied before Button2 saves.
        copied = QGuiApplication::clipboard()->text().toUtf8();
        Click("Button2");
    });
    EXPECT_EQ(copied, parameters + "\r\n" + rows);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), parameters + "\r\n\r\n" + rows);
    const FileDialogRequest r = files.last();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, QStringLiteral("*.txt|*.txt"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".txt"));
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(boxes.count(), 0);
}

// x and x+1 never meet, so the count is 0 and the grid keeps only its header and one empty row.
TEST_F(IntersectionResultTest, NoRowsLeaveTheHeaderAndOneEmptyRow) {
    Show("x", "x+1", -10, 10, 5000, 3);
    EXPECT_EQ(TextOf(report, "Label7"), QStringLiteral("Intersection Points: 0"));
    EXPECT_EQ(report.Grid().Lines(QStringLiteral("/")), (QStringList{" x/ y", "/"}));
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Intersections"));
}

// cos(PI*k) alternates between 1 and -1 at the integers, so with h = 1 every step crosses. 100000
// steps fill the cap exactly and raise no box, while 100001 steps find one crossing more than fits
// and raise one Information box. RowCount includes the header.
TEST_F(IntersectionResultTest, ACutTableSaysSoInOneBox) {
    for (std::int32_t steps : {100000, 100001}) {
        boxes.clear();
        Show("cos(PI*x)", "0", 0, steps, steps, 3);  // a crossing in every step
        EXPECT_EQ(TextOf(report, "Label7"), QStringLiteral("Intersection Points: 100000"));
        EXPECT_EQ(report.Grid().RowCount(), 100001);
        if (steps == 100000) {
            EXPECT_EQ(boxes.count(), 0);
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().kind, MsgKind::Information);
            EXPECT_EQ(boxes.last().text, QStringLiteral("The table is limited to 100000 rows."));
        }
    }
}

TEST_F(IntersectionResultTest, AFileThatCannotBeWrittenShowsTheErrorAndKeepsTheReportAndTheFile) {
    Show("x", "0", -1, 1, 4, 3, [&] { ExpectFailedSaveKeepsTheFile(report, files, boxes, [&] { Click("Button2"); }); });
}

// Button4 shows help, and Button3, the default button, hides the report.
TEST_F(IntersectionResultTest, CloseAndHelp) {
    Show("x", "0", -1, 1, 4, 3, [&] {
        Click("Button4");
        ExpectHelpShown(report, "ch04_01.htm", "44");
        EXPECT_TRUE(Control<QPushButton>(report, "Button3")->isDefault());
        Click("Button3");
        EXPECT_FALSE(report.isVisible());
    });
}

}  // namespace
