// The command window as a user drives it: typed lines and Enter, answers as last lines, and
// the draw commands through the add-graph dialog.
#include "editors/fmAddGraph.h"
#include "engine/ZMNumber.h"
#include "support/NextModal.h"
#include "tests/shell/LinkedDocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// A document as the document window links it, with the command window shown.
struct Document : LinkedDocument {
    // Gives the plane a fixed size and shows the memo, so typed keys reach a visible widget.
    Document() {
        plane.resize(300, 300);
        memo.show();
    }
};

// Types the text key by key, then presses the given key with its modifiers, a plain Return by
// default. Tests pass keypad Enter and Shift+Return to show that each of them runs the line.
void Type(TZMCommandMemo& memo, const QString& text, Qt::KeyboardModifiers enter = Qt::NoModifier,
          Qt::Key key = Qt::Key_Return) {
    QTest::keyClicks(&memo, text);
    QTest::keyClick(&memo, key, enter);
}

// Puts the caret in block number line, counted from 0, by moving right column times from the
// block's start. The anchor moves with it, so nothing ends up selected.
void PutCaret(TZMCommandMemo& memo, int line, int column) {
    QTextCursor cursor(memo.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    memo.setTextCursor(cursor);
}

}  // namespace

// A bare memo before any linking: its default size, a fixed pixel-sized font, no wrapping and both
// scroll bars always on, with every document link null.
TEST(CommandMemo, LooksAsAFixedWidthBoxWithBothScrollBars) {
    TZMCommandMemo memo;
    EXPECT_EQ(memo.size(), QSize(200, 200));
    EXPECT_EQ(memo.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(memo.font().pixelSize(), 13);
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.Memory, nullptr);
    EXPECT_EQ(memo.Plane, nullptr);
    EXPECT_EQ(memo.ListBox, nullptr);
}

// Return, keypad Enter and Shift+Return each run the line they end. The answer goes below that
// line, and an empty last line follows with the caret on it, which is why the expected list ends
// with an empty string. The typed line keeps its blanks on screen while the command runs trimmed.
// Shift+Return would put a line separator into a plain text edit, and the check after the list
// rules that out.
TEST(CommandMemo, EveryEnterRunsTheLineAndOpensANewLastLine) {
    Document doc;
    Type(doc.memo, QStringLiteral("?1+2"));
    Type(doc.memo, QStringLiteral("var k = 2*PI"), Qt::KeypadModifier, Qt::Key_Enter);
    Type(doc.memo, QStringLiteral("?k"), Qt::ShiftModifier);  // a line break, not a separator in the line
    Type(doc.memo, QStringLiteral("  ? 2^10"));
    const QStringList expected{QStringLiteral("?1+2"), QStringLiteral("=3"),
                               QStringLiteral("var k = 2*PI"), QStringLiteral("OK."),
                               QStringLiteral("?k"), QStringLiteral("=6.28318530717959"),
                               QStringLiteral("  ? 2^10"), QStringLiteral("=1024"),
                               QString()};
    EXPECT_EQ(doc.memo.Lines(), expected);
    EXPECT_FALSE(doc.memo.toPlainText().contains(QChar::LineSeparator));
    EXPECT_EQ(doc.memo.LastResult, QStringLiteral("=1024"));
    EXPECT_EQ(doc.memo.textCursor().blockNumber(), expected.size() - 1);
}

// The text has no empty last line, so each answer becomes a new last line. Enter on "=3" runs that
// answer line itself as an unknown command, giving "Syntax Error". Enter mid-line in "?1+2" gives
// "=3". Enter at column 0 of "var x=4" still runs the whole line and stores 4.
TEST(CommandMemo, EnterOnAnEarlierLineRunsThatLineAndAnswersAtTheEnd) {
    Document doc;
    doc.memo.setPlainText(QStringLiteral("?1+2\n=3\nvar x=4"));
    PutCaret(doc.memo, 1, 1);  // inside the answer line "=3"
    QTest::keyClick(&doc.memo, Qt::Key_Return);
    PutCaret(doc.memo, 0, 2);
    QTest::keyClick(&doc.memo, Qt::Key_Return);
    PutCaret(doc.memo, 2, 0);
    QTest::keyClick(&doc.memo, Qt::Key_Return);
    const QStringList expected{QStringLiteral("?1+2"), QStringLiteral("=3"), QStringLiteral("var x=4"),
                               QStringLiteral("Syntax Error"), QStringLiteral("=3"), QStringLiteral("OK."),
                               QString()};
    EXPECT_EQ(doc.memo.Lines(), expected);
    EXPECT_EQ(doc.vars.GetValue("x"), 4);
}

// AppendLine fills an empty last line if there is one and otherwise adds a line. Only one empty
// line is taken, so "?1+2\n\n" keeps a blank line before the answer. No empty line is added after
// the answer, and the caret ends at the text's end in every case.
TEST(CommandMemo, AnswersTakeAnEmptyLastLineInsteadOfLeavingABlankOne) {
    const struct {
        const char* before;
        const char* appended;
        QStringList after;
    } cases[] = {
        {"", "=3", {QStringLiteral("=3")}},
        {"?1+2", "=3", {QStringLiteral("?1+2"), QStringLiteral("=3")}},
        {"?1+2\n", "=3", {QStringLiteral("?1+2"), QStringLiteral("=3")}},
        {"?1+2\n\n", "=3", {QStringLiteral("?1+2"), QString(), QStringLiteral("=3")}},
    };
    for (const auto& c : cases) {
        TZMCommandMemo memo;
        memo.setPlainText(QString::fromLatin1(c.before));
        memo.AppendLine(QString::fromLatin1(c.appended));
        EXPECT_EQ(memo.Lines(), c.after) << c.before;
        EXPECT_TRUE(memo.textCursor().atEnd()) << c.before;
    }
    // Enter on an empty last line answers in that line.
    Document doc;
    // The memo starts with one empty line; Enter runs it as an empty command, the answer fills
    // that line, and a new empty line follows.
    QTest::keyClick(&doc.memo, Qt::Key_Return);
    EXPECT_EQ(doc.memo.Lines(), (QStringList{QStringLiteral("Syntax Error"), QString()}));
}

// The separator comes from the default locale at the time of the call. The default goes back to C
// before the check, so even a failing check leaves later tests with a point.
TEST(CommandMemo, NumberAnswersFollowTheLocaleSeparator) {
    Document doc;
    QLocale::setDefault(QLocale(QLocale::German));
    doc.memo.ExecuteCommand(QStringLiteral("?1/4"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(doc.memo.LastResult, QStringLiteral("=0,25"));
}

// In an unlinked memo, evaluation, assignment and draw give no answer, so no line follows them and
// LastResult stays empty, while deri and an unknown line still answer. The watcher closes any
// dialog that opens within 300. The 350 wait outlasts it, and Fired() staying false shows that no
// dialog opened.
TEST(CommandMemo, WithoutLinksOnlyTheCommandsThatNeedNoDocumentAnswer) {
    TZMCommandMemo memo;
    memo.show();
    const NextModal answer([](QWidget* modal) { modal->close(); }, 300, NextModal::MayNotOpen);
    Type(memo, QStringLiteral("?1+2"));
    Type(memo, QStringLiteral("var k=1"));
    Type(memo, QStringLiteral("drawfx x"));
    EXPECT_EQ(memo.LastResult, QString());
    Type(memo, QStringLiteral("deri x x^2"));
    Type(memo, QStringLiteral("hello"));
    const QStringList expected{QStringLiteral("?1+2"),       QStringLiteral("var k=1"),
                               QStringLiteral("drawfx x"),   QStringLiteral("deri x x^2"),
                               QStringLiteral("=2*x"),       QStringLiteral("hello"),
                               QStringLiteral("Syntax Error"), QString()};
    EXPECT_EQ(memo.Lines(), expected);
    QTest::qWait(350);
    EXPECT_FALSE(answer.Fired());
}

// Each draw command opens the add-graph dialog preset, and OK adds the graph. For drawra the kind
// row and the stored type differ: row 3 against type 2. One document serves every case, so the
// memory and list box grow by one per command.
TEST(CommandMemo, DrawCommandsOpenThePresetDialogAndAddTheGraphOnOk) {
    const struct {
        const char* line;
        int row;
        const char* formula;
        int type;
    } cases[] = {
        {"drawfx x^2", 0, "x^2", 0},
        {"DrawFy y/2", 1, "y/2", 1},
        {"DRAWRA 1", 3, "1", 2},
        {"drawxy x", 0, "x", 0},
    };
    Document doc;
    int count = 0;
    for (const auto& c : cases) {
        int row = -1;
        QString formula;
        // The handler runs while the dialog is shown modally inside ExecuteCommand, so row and
        // formula are set by the time that call returns.
        const NextModal answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFormAddGraph*>(modal);
            ASSERT_NE(dialog, nullptr);
            row = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex();
            formula = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            dialog->Button1Click();
        });
        // A redraw shows as the plane's EvaluationCount rising past the value read before the
        // command.
        const std::uint64_t evaluations = doc.plane.EvaluationCount;
        doc.memo.ExecuteCommand(QString::fromLatin1(c.line));
        ++count;
        EXPECT_EQ(row, c.row) << c.line;
        EXPECT_EQ(formula, QString::fromLatin1(c.formula)) << c.line;
        EXPECT_EQ(doc.memo.LastResult, QStringLiteral("OK.")) << c.line;
        ASSERT_EQ(doc.memory.Count(), count) << c.line;
        const TFunctionObj* graph = doc.memory.GetFunction(count - 1);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->Exp, c.formula);
        EXPECT_EQ(graph->FunctionObjType, c.type);
        EXPECT_EQ(doc.listBox.count(), count) << c.line;
        EXPECT_GT(doc.plane.EvaluationCount, evaluations) << "the plane was redrawn: " << c.line;
    }
}

// Button2 cancels the dialog. The answer is "Abort.", and neither the memory nor the list box
// gains a graph.
TEST(CommandMemo, CancelledDrawAnswersAbortAndChangesNothing) {
    Document doc;
    const NextModal answer([](QWidget* modal) { qobject_cast<TFormAddGraph*>(modal)->Button2Click(); });
    Type(doc.memo, QStringLiteral("DRAWRA 1"));
    EXPECT_EQ(doc.memo.Lines(), (QStringList{QStringLiteral("DRAWRA 1"), QStringLiteral("Abort."), QString()}));
    EXPECT_EQ(doc.memo.LastResult, QStringLiteral("Abort."));
    EXPECT_EQ(doc.memory.Count(), 0);
    EXPECT_EQ(doc.listBox.count(), 0);
}

// A fresh document each round leaves exactly one link missing. With any one of memory, plane, list
// box or operator library gone, the draw opens no dialog, writes no answer and adds no graph, and
// the memo keeps its single empty line.
TEST(CommandMemo, DrawIsIgnoredWhileAnyDocumentLinkIsMissing) {
    enum Missing { NoMemory, NoPlane, NoListBox, NoOperators };
    for (const Missing missing : {NoMemory, NoPlane, NoListBox, NoOperators}) {
        Document doc;
        if (missing == NoMemory) doc.memo.Memory = nullptr;
        if (missing == NoPlane) doc.memo.Plane = nullptr;
        if (missing == NoListBox) doc.memo.ListBox = nullptr;
        if (missing == NoOperators) doc.memo.OperatorLib = nullptr;
        const NextModal answer([](QWidget* modal) { modal->close(); }, 200, NextModal::MayNotOpen);
        doc.memo.ExecuteCommand(QStringLiteral("drawfx x"));
        QTest::qWait(250);
        EXPECT_FALSE(answer.Fired()) << missing;
        EXPECT_EQ(doc.memo.Lines(), QStringList{QString()}) << missing;
        EXPECT_EQ(doc.memory.Count(), 0) << missing;
    }
}

// Drawing x leaves x at the last sample the redraw took, which is not 0. "?x" answers that value
// as FloatToStr formats it.
TEST(CommandMemo, EvaluationSeesTheLastSampleOfTheRedraw) {
    Document doc;
    const NextModal answer([](QWidget* modal) { qobject_cast<TFormAddGraph*>(modal)->Button1Click(); });
    doc.memo.ExecuteCommand(QStringLiteral("drawfx x"));
    ASSERT_EQ(doc.memo.LastResult, QStringLiteral("OK."));
    const double sampled = doc.vars.GetValue("x");
    EXPECT_NE(sampled, 0);
    doc.memo.ExecuteCommand(QStringLiteral("?x"));
    EXPECT_EQ(doc.memo.LastResult, QStringLiteral("=") + QString::fromStdString(zm::FloatToStr(sampled)));
    // Until a "var" command sets it.
    doc.memo.ExecuteCommand(QStringLiteral("var x = 1"));
    doc.memo.ExecuteCommand(QStringLiteral("?x"));
    EXPECT_EQ(doc.memo.LastResult, QStringLiteral("=1"));
}

// Tabs and blanks stay in the displayed lines but are trimmed before the line runs, so k is set to
// 3.
TEST(CommandMemo, TypedControlCharactersAroundTheCommandAreTrimmed) {
    Document doc;
    Type(doc.memo, QStringLiteral("\t?1+2\t"));
    Type(doc.memo, QStringLiteral("\tvar k = 3 "));
    EXPECT_EQ(doc.memo.Lines(), (QStringList{QStringLiteral("\t?1+2\t"), QStringLiteral("=3"),
                                             QStringLiteral("\tvar k = 3 "), QStringLiteral("OK."), QString()}));
    EXPECT_EQ(doc.vars.GetValue("k"), 3);
}
