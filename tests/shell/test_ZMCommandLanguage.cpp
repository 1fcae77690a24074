// The command language without widgets: dispatch, answers, assignments and derivatives.
#include "engine/ZMMath.h"
#include "shell/ZMCommandLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cmd = zm::command;

namespace {

// A document's formula context: x, y, t, a at 0 and PI.
struct DocumentContext {
    // Fills the memories a document starts with: four variables at zero and PI as the only
    // constant. Later tests lean on this, since "?x" answers "=0" before any assignment and
    // vars.Count() is 4 until a command adds a name.
    DocumentContext() {
        for (const char* name : {"x", "y", "t", "a"}) vars.AddVar(name, 0);
        consts.AddVar("PI", 3.141592653589793);
    }
    // Builds a context from the addresses of this struct's three members, so the context must not
    // outlive the struct. Every call points at the same memories, which is how one command sees
    // what an earlier one assigned.
    cmd::TCommandContext context() { return {&ops, &vars, &consts}; }
    // Keeps only the Answer of the result. An empty optional means the command gave no answer at
    // all, which is not the same as an error answer. The separator defaults to a point.
    std::optional<std::string> run(const std::string& line, char sep = '.') {
        return cmd::RunCommand(line, context(), sep).Answer;
    }
    zm::TOperatorLib ops;
    zm::TVarMemory vars;
    zm::TVarMemory consts;
};

// One typed line and the exact answer text expected for it; the answer is wrapped in an optional
// before comparing, since run returns one.
struct Exchange {
    const char* line;
    const char* answer;
};

}  // namespace

// Each keyword needs its full prefix: "va", "cons" and "der" fall short of var, const and deri and
// stay Unknown, while any longer word that starts with a keyword still matches, as "VARIABLE" and
// "Derivative" show. Case is ignored. Classification does no trimming of its own, so the leading
// blank makes the last line Unknown.
TEST(CommandLanguage, DispatchesOnCaseInsensitivePrefixesInOrder) {
    const struct {
        const char* line;
        cmd::TCommandKind kind;
    } cases[] = {
        {"?1", cmd::TCommandKind::Evaluate},
        {"var k=1", cmd::TCommandKind::SetVariable},
        {"VARIABLE", cmd::TCommandKind::SetVariable},
        {"Const c=1", cmd::TCommandKind::SetConstant},
        {"deri x x", cmd::TCommandKind::Derivative},
        {"Derivative", cmd::TCommandKind::Derivative},
        {"DrawFx x", cmd::TCommandKind::Draw},
        {"drawxy x", cmd::TCommandKind::Draw},
        {"va", cmd::TCommandKind::Unknown},
        {"cons", cmd::TCommandKind::Unknown},
        {"der", cmd::TCommandKind::Unknown},
        {"=3", cmd::TCommandKind::Unknown},
        {"", cmd::TCommandKind::Unknown},
        {" ?1", cmd::TCommandKind::Unknown},  // the caller trims first
    };
    // The line goes into the failure message, so a mismatch names its row.
    for (const auto& c : cases) EXPECT_EQ(cmd::ClassifyCommand(c.line), c.kind) << c.line;
}

// TrimLine removes single-byte blanks and control characters at both ends and nothing else, so a
// multi-byte character at the front stays. The last check shows that RunCommand trims on its own,
// since control characters around "?1+2" still answer "=3".
TEST(CommandLanguage, TrimRemovesBlanksAndControlCharactersOnly) {
    EXPECT_EQ(cmd::TrimLine(" \t\x01?1+2\r\x1f "), "?1+2");
    EXPECT_EQ(cmd::TrimLine("\xc2\xa0?1"), "\xc2\xa0?1");  // a no-break space is not a blank
    DocumentContext doc;
    EXPECT_EQ(doc.run("\x02\t  ?1+2\x03"), "=3");
}

// One session of lines in a document: every command form, assignments changing later answers.
TEST(CommandLanguage, SessionAnswersLineByLine) {
    // The rows run in this order on one document, so assignments feed the rows after them: "var x
    // = 3" makes "?x*2" answer "=6", and "var k=k+1" reads the old k, 6.28318530717959, to store
    // 7.28318530717959. There are two error forms. A failed evaluation answers "=Syntax Error",
    // whether it fails on overflow, division by zero, the root of a negative or bad syntax. A
    // failed assignment or an unknown line answers "Syntax Error" without the sign.
    const Exchange session[] = {
        {"?1+2", "=3"},
        {"   ?1+2", "=3"},
        {"? 2^10", "=1024"},
        {"?", "=Syntax Error"},
        {"?1/3", "=0.333333333333333"},
        {"?10^200*10^200", "=Syntax Error"},
        {"?1/0", "=Syntax Error"},
        {"?sqrt(-1)", "=Syntax Error"},
        {"?x+(", "=Syntax Error"},
        {"?x", "=0"},
        {"var x = 3", "OK."},
        {"?x*2", "=6"},
        {"VAR k = 2*PI", "OK."},
        {"?k", "=6.28318530717959"},
        {"var k=k+1", "OK."},
        {"?k", "=7.28318530717959"},
        {"var =3", "Syntax Error"},
        {"var k", "Syntax Error"},
        {"var k = ", "Syntax Error"},
        {"var k = 1/0", "Syntax Error"},
        {"?k", "=7.28318530717959"},  // a failed assignment changes nothing
        {"variable = 5", "OK."},       // "var" + the name "iable"
        {"?iable", "=5"},
        {"const c = 4", "OK."},
        {"?c/8", "=0.5"},
        {"const PI = 3", "OK."},
        {"?PI", "=3"},
        {"const = 1", "Syntax Error"},
        {"CONST", "Syntax Error"},
        {"=3", "Syntax Error"},
        {"hello", "Syntax Error"},
        {"", "Syntax Error"},
    };
    // One context serves the whole session, so each assignment stays in the memories for the rows
    // after it.
    DocumentContext doc;
    for (const Exchange& e : session) EXPECT_EQ(doc.run(e.line), std::optional<std::string>(e.answer)) << e.line;
    // Each assignment lands in the memory its keyword names: c exists only among the constants,
    // and "const PI = 3" replaced the value the constructor set.
    EXPECT_EQ(doc.vars.GetValue("x"), 3);
    EXPECT_TRUE(doc.vars.VarExists("k"));
    EXPECT_TRUE(doc.consts.VarExists("c"));
    EXPECT_FALSE(doc.vars.VarExists("c"));
    EXPECT_EQ(doc.consts.GetValue("PI"), 3);
}

// The separator replaces only the decimal point. Large and small magnitudes switch to exponent
// form: 10^15 answers "=1E15" and -1/100000 answers "=-1E-5", while 1/4 gives "=0,25".
TEST(CommandLanguage, NumberAnswersUseTheGivenSeparator) {
    DocumentContext doc;
    EXPECT_EQ(doc.run("?1/4", ','), "=0,25");
    EXPECT_EQ(doc.run("?10^15", ','), "=1E15");
    EXPECT_EQ(doc.run("?-1/100000", ','), "=-1E-5");
}

// Evaluation takes x straight from the shared variable memory, whoever wrote it. With x at 2.5,
// "var y = x+1" stores 3.5 in the existing y. The count stays at the constructor's four.
TEST(CommandLanguage, EvaluationSeesTheValuesLeftInTheVariableMemory) {
    DocumentContext doc;
    doc.vars.SetValue("x", 2.5);  // as the plotter leaves its last sample
    EXPECT_EQ(doc.run("?x*2"), "=5");
    EXPECT_EQ(doc.run("var y = x+1"), "OK.");
    EXPECT_EQ(doc.vars.GetValue("y"), 3.5);
    EXPECT_EQ(doc.vars.Count(), 4);  // no temporaries left behind
}

// A formula compiled before "const PI = 3" keeps the old PI and still gives twice its value, while
// a fresh "?2*PI" answers "=6". Variables behave the other way: withX was compiled with x at 0,
// yet Calculate after "var x = 9" gives 10.
TEST(CommandLanguage, ConstantsStayFrozenInFormulasCompiledEarlier) {
    DocumentContext doc;
    zm::TExpCal before("2*PI", doc.ops, doc.vars, doc.consts);
    EXPECT_EQ(doc.run("const PI = 3"), "OK.");
    ASSERT_TRUE(before.Calculate());
    EXPECT_DOUBLE_EQ(before.Value, 2 * 3.141592653589793);
    EXPECT_EQ(doc.run("?2*PI"), "=6");
    // A variable is read at every evaluation.
    zm::TExpCal withX("x+1", doc.ops, doc.vars, doc.consts);
    EXPECT_EQ(doc.run("var x = 9"), "OK.");
    ASSERT_TRUE(withX.Calculate());
    EXPECT_EQ(withX.Value, 10);
}

// With a default-built context the derivative and the error answer still come. Evaluation,
// assignments and draw commands give no answer at all, not even an error, as the empty optionals
// show.
TEST(CommandLanguage, WithoutContextOnlyDerivativeAndBadLinesAnswer) {
    const cmd::TCommandContext none;
    const Exchange cases[] = {{"deri x x^2", "=2*x"}, {"bad", "Syntax Error"}};
    for (const Exchange& e : cases)
        EXPECT_EQ(cmd::RunCommand(e.line, none, '.').Answer, std::optional<std::string>(e.answer)) << e.line;
    for (const char* line : {"?1+2", "var k=1", "const c=1", "drawfx x"})
        EXPECT_FALSE(cmd::RunCommand(line, none, '.').Answer.has_value()) << line;
}

// A success is "=" followed by the derived text. Errors take two forms. "Syntax Error" alone comes
// when the line lacks a variable name or a formula, or when the formula does not compile. "=Syntax
// Error" comes when the formula compiles but has no derivative or compiles to nothing.
TEST(CommandLanguage, DerivativeAnswers) {
    const Exchange cases[] = {
        {"deri x x^2", "=2*x"},                // simplified is shorter than (2*x^(2-1))*1
        {"deri x 3*x", "=3"},
        {"deri x x/2", "=0.5"},
        {"deri y x*y", "=x"},
        {"deri a a^3", "=3*(a^2)"},             // the power keeps its parentheses
        {"deri x 2*x+sin x", "=2+(cos(x))"},
        {"deri x 2*PI*x", "=6.28318530717959"},  // 15 digits: shorter than the raw text
        {"DERIVATIVE x x^2", "=2*x"},
        {"deri x   x^2  ", "=2*x"},
        {"deri z x^2", "=0"},                  // any name may be the variable
        // A variable the command's context lacks joins it for the command.
        {"deri t sin(t)", "=cos(t)"},
        {"deri z sin(z)", "=cos(z)"},
        {"deri t t^2", "=2*t"},
        {"deri t x*t", "=x"},
        {"deri speed_2 3*speed_2", "=3"},
        {"deri xy xy^2", "=2*xy"},              // the longer name wins over x
        {"deri PI PI*x", "=0"},                 // a constant stays one
        {"deri 2t t^2", "Syntax Error"},        // not a name: t stays unknown
        {"deri x abs x", "=Syntax Error"},     // no derivative
        {"deri x x>1", "=Syntax Error"},
        {"deri x x+(", "Syntax Error"},        // does not compile
        {"deri x x2", "=Syntax Error"},        // compiles to nothing
        {"deri x ", "Syntax Error"},
        {"deri x^2", "Syntax Error"},          // no variable
        {"deri  x^2", "Syntax Error"},
        {"deri", "Syntax Error"},
        {"derix^2", "Syntax Error"},
    };
    // One context serves every row, in the order listed.
    DocumentContext doc;
    for (const Exchange& e : cases) EXPECT_EQ(doc.run(e.line), std::optional<std::string>(e.answer)) << e.line;
}

// Neither k from "var" nor c from "const" reaches the derivative, as the failing "deri x k*x"
// shows, yet PI still comes out as the text "PI". The count of 5 is the constructor's four plus k,
// so the derivative lines added no variable.
TEST(CommandLanguage, DerivativeIgnoresTheDocumentMemories) {
    DocumentContext doc;
    ASSERT_EQ(doc.run("var k = 2"), "OK.");
    ASSERT_EQ(doc.run("const c = 2"), "OK.");
    EXPECT_EQ(doc.run("deri x k*x"), "Syntax Error");  // k vanishes: "*x" does not compile
    EXPECT_EQ(doc.run("deri x PI*x"), "=PI");
    EXPECT_EQ(doc.vars.Count(), 5);
}

// ParseDraw expects a trimmed line, hence the TrimLine call. The first word up to a blank picks
// the kind, ignoring case: drawfx gives 0, drawfy 1 and drawra 2, and the other words tried,
// drawxy and draw, give 0 as well. The rest, with its surrounding blanks removed, is the formula,
// so "drawra   sin(2a) " yields "sin(2a)".
TEST(CommandLanguage, DrawCommandsGiveTheFormulaAndKind) {
    const struct {
        const char* line;
        const char* expression;
        int type;
    } cases[] = {
        {"drawfx x^2", "x^2", 0},
        {"DrawFy y+1", "y+1", 1},
        {"DRAWRA 1", "1", 2},
        {"drawra   sin(2a) ", "sin(2a)", 2},
        {"drawxy x", "x", 0},
        {"draw x", "x", 0},
        {"drawra", "drawra", 0},  // no blank: no word, the whole line is the formula
    };
    for (const auto& c : cases) {
        const cmd::TDrawRequest request = cmd::ParseDraw(cmd::TrimLine(c.line));
        EXPECT_EQ(request.Expression, c.expression) << c.line;
        EXPECT_EQ(request.FunctionObjType, c.type) << c.line;
    }
}

// The outcome comes back as the return value and the derived text through the out parameter. A
// blank formula or one like "x*-1" is Invalid. "round x" compiles but has no derivative, so it is
// NotDerivable. An empty context makes even "x" Invalid.
TEST(CommandLanguage, DeriveExpressionInTheDocumentContext) {
    DocumentContext doc;
    std::string text;
    EXPECT_EQ(cmd::DeriveExpression("t^2", "t", doc.context(), text), cmd::TDeriveOutcome::Done);
    EXPECT_EQ(text, "2*t");
    EXPECT_EQ(cmd::DeriveExpression("  ", "x", doc.context(), text), cmd::TDeriveOutcome::Invalid);
    EXPECT_EQ(cmd::DeriveExpression("x*-1", "x", doc.context(), text), cmd::TDeriveOutcome::Invalid);
    EXPECT_EQ(cmd::DeriveExpression("round x", "x", doc.context(), text), cmd::TDeriveOutcome::NotDerivable);
    EXPECT_EQ(cmd::DeriveExpression("x", "x", {}, text), cmd::TDeriveOutcome::Invalid);
}
