// Function analysis report: the scans' results rounded in it, the row cap's box, and the report
// copied and saved.

#include "tools/fmAnalyzeResult.h"

#include "support/DialogFixture.h"
#include "support/FailedSave.h"
#include "support/MessageRecorder.h"
#include "support/ScopedLocale.h"
#include "support/ScriptedFileChooser.h"
#include "tools/ZMToolContext.h"
#include "tools/ZMToolGrid.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The report over its own context (x, y and PI).
class AnalyzeResultTest : public ::testing::Test {
protected:
    // Setting the chooser here, before any Show, makes every save in every test take its path from
    // `files`, which the test fills with answer() beforehand.
    AnalyzeResultTest() : ctx({"x", "y"}) { report.SetFileChooser(&files); }

    // The defaults describe x^2-1 on [-2, 2] in 4 steps at 3 decimals, with all three flags on;
    // kParameters is the header they produce, so a test only sets the fields it varies.
    struct Run {
        const char* formula = "x^2-1";
        const char* derivative = "2*x";
        std::uint8_t zeros = 1, extrema = 1, derivativeShown = 1;
        double min = -2, max = 2;
        std::int32_t steps = 4, accuracy = 3;
    };
    // Shows the report for `run` and calls fn while it is shown.
    void Show(const Run& run, std::function<void()> fn = [] {}) {
        // The callback is handed over before Execute starts, so it is in place when the report
        // appears.
        WhileShown(report, std::move(fn));
        report.Execute(run.formula, run.derivative, nullptr, ctx.OperatorLib, ctx.VarMemory, ctx.ConstMemory,
                       run.zeros, run.extrema, run.derivativeShown, run.min, run.max, run.steps, run.accuracy);
    }
    void Click(const char* button) { Control<QPushButton>(report, button)->click(); }
    // Button1 copies the report to the clipboard; the text is returned as UTF-8 bytes so it
    // compares directly with the byte literals, CR LF included.
    QByteArray Copied() {
        Click("Button1");
        return QGuiApplication::clipboard()->text().toUtf8();
    }

    // Members are destroyed in reverse order, so the report goes before the recorder and the
    // chooser it uses.
    MessageRecorder boxes;
    ScriptedFileChooser files;
    TToolContext ctx;
    TFormAnalyzeResult report;
};

// "Maximum of X =2" has no space after '=', unlike the minimum line, and is expected exactly so;
// the German case checks the same spacing on Label3.
const QByteArray kParameters =
    "Y(x) = x^2-1\r\n"
    "Minimum of X = -2\r\n"
    "Maximum of X =2\r\n"
    "Number of steps = 4\r\n"
    "Accuracy (decimal signs) = 3\r\n";

// The copy puts a blank line after each section heading, while the saved file puts two blank lines
// before the Zeros heading and none after either heading.
TEST_F(AnalyzeResultTest, TheCopiedAndSavedReportsDifferInTheirEmptyLines) {
    struct Case {
        const char* what;
        std::uint8_t zeros, extrema, derivativeShown;
        const char* derivative;  // in the derivative box
        QByteArray copied;
        QByteArray saved;
    };
    // With the defaults and h = 1, the grid is -2..2, so the zeros are -1 and 1 (count 2) and the
    // one extremum is Min at (0, -1). With zeros off, the heading count is empty and the X column
    // has no rows. With extrema off, the table has one empty row "\t\t". With the derivative off,
    // the report is unchanged and only Edit1 is empty.
    const Case cases[] = {
        {"everything", 1, 1, 1, "2*x",
         kParameters + "\r\nZeros of function : 2\r\n\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\r\n\t X\t Y\r\nMin\t0\t-1\r\n",
         kParameters + "\r\n\r\nZeros of function : 2\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\t X\t Y\r\nMin\t0\t-1\r\n"},
        {"no zeros", 0, 1, 1, "2*x",
         kParameters + "\r\nZeros of function : \r\n\r\n X\r\n\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\r\n\t X\t Y\r\nMin\t0\t-1\r\n",
         kParameters + "\r\n\r\nZeros of function : \r\n X\r\n\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\t X\t Y\r\nMin\t0\t-1\r\n"},
        {"no extrema", 1, 0, 1, "2*x",
         kParameters + "\r\nZeros of function : 2\r\n\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : \r\n\r\n\t X\t Y\r\n\t\t\r\n",
         kParameters + "\r\n\r\nZeros of function : 2\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : \r\n\t X\t Y\r\n\t\t\r\n"},
        {"no derivative", 1, 1, 0, "",
         kParameters + "\r\nZeros of function : 2\r\n\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\r\n\t X\t Y\r\nMin\t0\t-1\r\n",
         kParameters + "\r\n\r\nZeros of function : 2\r\n X\r\n-1\r\n1\r\n\r\n\r\n"
                       "Extrema of function : 1\r\n\t X\t Y\r\nMin\t0\t-1\r\n"},
    };
    // Each case saves to its own file, named after the case, so a file left by an earlier case
    // cannot satisfy a later one.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".txt"));
        files.answer(path);
        Run run;
        run.zeros = c.zeros;
        run.extrema = c.extrema;
        run.derivativeShown = c.derivativeShown;
        QByteArray copied;
        QString derivative;
        // All three reads need the report shown. The copy is taken before Button2 saves, so the
        // two texts come from the same report.
        Show(run, [&] {
            copied = Copied();
            Click("Button2");
            derivative = TextOf(report, "Edit1");
        });
        EXPECT_EQ(copied, c.copied) << c.what;
        EXPECT_EQ(derivative, QString::fromLatin1(c.derivative)) << c.what;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(f.readAll(), c.saved) << c.what;
    }
    // Only the last request is checked, since every case asks for the same save dialog; zero boxes
    // means no save failed in any case.
    const FileDialogRequest r = files.last();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, QStringLiteral("*.txt|*.txt"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".txt"));
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(boxes.count(), 0);
}

// With h = 20/500 = 0.04, the roots are 0 and ±√3 ≈ ±1.7320508, giving 1.732 at 3 decimals and
// 1.732051 at 6. f' = 3x^2-3 gives Max at (-1, 2) and Min at (1, -2).
TEST_F(AnalyzeResultTest, ResultsAreRoundedToTheAccuracyInTheLocaleFormat) {
    Run run;
    run.formula = "x^3-3*x";
    run.min = -10;
    run.max = 10;
    run.steps = 500;
    QStringList zeros3, zeros6, zeros1;
    Show(run, [&] { zeros3 = report.Zeros().Lines(QString()); });
    EXPECT_EQ(zeros3, (QStringList{" X", "-1.732", "0", "1.732"}));
    EXPECT_EQ(TextOf(report, "Label6"), QStringLiteral("Zeros of function : 3"));
    // The "/" separator makes the column boundaries visible: the header is "/ X/ Y", and each row
    // starts with Max or Min.
    EXPECT_EQ(report.Extrema().Lines(QStringLiteral("/")), (QStringList{"/ X/ Y", "Max/-1/2", "Min/1/-2"}));
    run.accuracy = 6;
    Show(run, [&] { zeros6 = report.Zeros().Lines(QString()); });
    EXPECT_EQ(zeros6, (QStringList{" X", "-1.732051", "0", "1.732051"}));

    // Under the German locale, the decimal comma applies both to the rounded results and to the
    // parameter labels.
    const ScopedLocale german(QLocale::German);
    run.formula = "x-0.26";
    run.accuracy = 1;
    run.min = -0.5;
    run.max = 1.5;
    run.steps = 8;  // h = 0.25: the root lies between 0.25 and 0.5
    run.extrema = 0;
    Show(run, [&] { zeros1 = report.Zeros().Lines(QString()); });
    EXPECT_EQ(zeros1, (QStringList{" X", "0,3"}));  // 0.26 to one decimal
    EXPECT_EQ(TextOf(report, "Label2"), QStringLiteral("Minimum of X = -0,5"));
    EXPECT_EQ(TextOf(report, "Label3"), QStringLiteral("Maximum of X =1,5"));
    EXPECT_EQ(boxes.count(), 0);
}

// Each step here has h = 1. steps = 99999 gives 99999 zeros and 100000 grid extrema, exactly at
// the cap, so there is no box. steps = 100000 cuts only the extrema, and 100001 cuts both; each of
// these still gives one box.
TEST_F(AnalyzeResultTest, ACutTableGivesOneBoxAlsoWhenBothAreCut) {
    // On [0, steps] cos(PI*x) has a zero in every step and an extremum at every grid point.
    struct Case {
        std::int32_t steps;
        std::uint8_t extrema;
        const char* zerosLabel;
        const char* extremaLabel;
        int zerosRows;
        int boxes;
    };
    const Case cases[] = {
        {100001, 0, "Zeros of function : 100000", "Extrema of function : ", 100001, 1},
        {100000, 1, "Zeros of function : 100000", "Extrema of function : 100000", 100001, 1},
        {100001, 1, "Zeros of function : 100000", "Extrema of function : 100000", 100001, 1},
        {99999, 1, "Zeros of function : 99999", "Extrema of function : 100000", 100000, 0},
    };
    for (const Case& c : cases) {
        // Cleared on each pass so the box count belongs to this run alone.
        boxes.clear();
        Run run;
        run.formula = "cos(PI*x)";
        run.min = 0;
        run.max = c.steps;
        run.steps = c.steps;
        run.extrema = c.extrema;
        Show(run);
        EXPECT_EQ(TextOf(report, "Label6"), QString::fromLatin1(c.zerosLabel)) << c.steps;
        EXPECT_EQ(TextOf(report, "Label7"), QString::fromLatin1(c.extremaLabel)) << c.steps;
        // The row count includes the " X" header row, hence 100001 for 100000 zeros.
        EXPECT_EQ(report.Zeros().RowCount(), c.zerosRows) << c.steps;
        // ASSERT stops the case before last() could be read from an empty recorder.
        ASSERT_EQ(boxes.count(), c.boxes) << c.steps;
        if (c.boxes) {
            EXPECT_EQ(boxes.last().kind, MsgKind::Information);
            EXPECT_EQ(boxes.last().text, QStringLiteral("The table is limited to 100000 rows."));
        }
    }
}

TEST_F(AnalyzeResultTest, AFileThatCannotBeWrittenShowsTheErrorAndKeepsTheReportAndTheFile) {
    // The whole failed-save check runs inside the shown report, because Button2 only works while
    // it is open.
    Show(Run{}, [&] { ExpectFailedSaveKeepsTheFile(report, files, boxes, [&] { Click("Button2"); }); });
}

// Button4 asks for the help topic and Button3 closes; the visibility check after the click shows
// that closing takes effect at once.
TEST_F(AnalyzeResultTest, CloseAndHelp) {
    Show(Run{}, [&] {
        Click("Button4");
        ExpectHelpShown(report, "ch04_01.htm", "43");
        Click("Button3");
        EXPECT_FALSE(report.isVisible());
    });
}

}  // namespace
