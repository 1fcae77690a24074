/*
 * Runs one line of the command shell. RunCommand trims the line, ClassifyCommand picks a kind from
 * its prefix, and the matching Cmd function builds the answer. Evaluations and assignments compile
 * formulas against the context's operator table and memories, and they answer nullopt when the
 * context is incomplete. Derivatives instead run in a tool context of their own holding x, y and
 * a. Draw lines get no answer here; ParseDraw splits them apart separately. Failures come back as
 * kSyntaxError text, some of them behind a leading "=".
 */
#include "shell/ZMCommandLanguage.h"

#include "engine/ZMMath.h"
#include "engine/ZMNumber.h"
#include "tools/ZMToolContext.h"

#include <exception>

namespace zm::command {

namespace {

// "=" + text (appended, which keeps GCC's overlap warning quiet).
std::string WithEquals(std::string_view text) {
    std::string answer = "=";
    answer.append(text);
    return answer;
}

bool IsNameGiven(const std::string& name) { return !name.empty(); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    // Only the prefix's length of s is lowered, so "VAR a=1" matches "var"; the prefix passed in
    // must already be lower-case to match anything.
    return s.size() >= prefix.size() && LowerAscii(s.substr(0, prefix.size())) == prefix;
}

// Compiles and evaluates a formula with the document's memories.
bool EvaluateText(std::string_view expression, const TCommandContext& context, double& value) {
    TExpCal cal(expression, *context.OperatorLib, *context.VarMemory, *context.ConstMemory);
    // Calculate runs only on a formula that compiled; on either failure value is left as it was.
    if (!cal.Valid || !cal.Calculate()) return false;
    value = cal.Value;
    return true;
}

std::optional<std::string> Assign(std::string_view s, std::size_t prefixLength, TVarMemory* target,
                                  const TCommandContext& context) {
    if (!context.Complete()) return std::nullopt;
    // Example: "var a = 2+3" with prefixLength 3 leaves "a = 2+3", which gives name "a" and
    // formula "2+3". Only the first '=' splits, so in "var a = b = 1" the text "b = 1" goes to the
    // formula.
    const std::string rest = Trim(s.substr(prefixLength));
    const std::size_t p = rest.find('=');
    if (p == std::string::npos) return std::string(kSyntaxError);
    const std::string name = Trim(std::string_view(rest).substr(0, p));
    if (!IsNameGiven(name)) return std::string(kSyntaxError);
    double value = 0;
    if (!EvaluateText(Trim(std::string_view(rest).substr(p + 1)), context, value))
        return std::string(kSyntaxError);
    // target is the variable or the constant memory, as the caller chose; it changes only after
    // the formula evaluated.
    target->SetValue(name, value);
    return std::string(kOk);
}

// Whether `name` could name a variable of a formula: a letter or "_", then letters, digits and
// "_", not read as an operator of the table.
bool IsVariableName(std::string_view name, const TOperatorLib& operators) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (name.empty() || !letter(name[0])) return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    // A name that the operator table reads at its start (MatchPrefix not negative) is refused,
    // even when its characters fit.
    return operators.MatchPrefix(name) < 0;
}

}  // namespace

std::string TrimLine(std::string_view line) { return Trim(line); }

TCommandKind ClassifyCommand(std::string_view s) {
    // These are prefix tests taken in order, so "variable x" is a SetVariable line and "drawfy" a
    // Draw line.
    if (StartsWithNoCase(s, "?")) return TCommandKind::Evaluate;
    if (StartsWithNoCase(s, "var")) return TCommandKind::SetVariable;
    if (StartsWithNoCase(s, "const")) return TCommandKind::SetConstant;
    if (StartsWithNoCase(s, "deri")) return TCommandKind::Derivative;
    if (StartsWithNoCase(s, "draw")) return TCommandKind::Draw;
    return TCommandKind::Unknown;
}

std::optional<std::string> CmdEvaluate(std::string_view s, const TCommandContext& context, char sep) {
    if (!context.Complete()) return std::nullopt;
    double value = 0;
    // Drops the leading "?"; the empty check keeps substr in range when s is empty.
    if (!EvaluateText(s.substr(s.empty() ? 0 : 1), context, value))
        return WithEquals(kSyntaxError);
    return WithEquals(FloatToStr(value, sep));
}

std::optional<std::string> CmdSetVariable(std::string_view s, const TCommandContext& context) {
    // 3 and 5 are the lengths of "var" and "const", the prefixes ClassifyCommand matched.
    return Assign(s, 3, context.VarMemory, context);
}

std::optional<std::string> CmdSetConstant(std::string_view s, const TCommandContext& context) {
    return Assign(s, 5, context.ConstMemory, context);
}

std::string CmdDerivative(std::string_view s) {
    // "deri" needs a blank before the variable and one between variable and expression.
    const std::size_t first = s.find(' ');
    if (first == std::string_view::npos) return std::string(kSyntaxError);
    const std::string_view rest = s.substr(first + 1);
    const std::size_t second = rest.find(' ');
    if (second == std::string_view::npos) return std::string(kSyntaxError);
    const std::string variable = Trim(rest.substr(0, second));
    const std::string expression = Trim(rest.substr(second + 1));
    if (variable.empty() || expression.empty()) return std::string(kSyntaxError);

    // A fresh context: variables and constants set by earlier commands are not in it.
    TToolContext context({"x", "y", "a"});
    // A variable the context does not hold joins it for this command, so that the formula keeps it.
    if (IsVariableName(variable, context.OperatorLib) && !context.VarMemory.VarExists(variable) &&
        !context.ConstMemory.VarExists(variable))
        context.VarMemory.AddVar(variable, 0);
    std::string text;
    switch (DeriveExpression(expression, variable, {&context.OperatorLib, &context.VarMemory, &context.ConstMemory},
                             text)) {
    // Invalid input gives bare kSyntaxError, while the derivative's own failures come back with
    // "=".
    case TDeriveOutcome::Invalid: return std::string(kSyntaxError);
    case TDeriveOutcome::NotDerivable:
    case TDeriveOutcome::Failed: return WithEquals(kSyntaxError);
    case TDeriveOutcome::Done: break;
    }
    return WithEquals(text);
}

TDeriveOutcome DeriveExpression(std::string_view expression, const std::string& variable,
                                const TCommandContext& context, std::string& text) {
    // An exception thrown while deriving becomes Failed rather than leaving this function.
    if (!context.Complete() || TrimView(expression).empty()) return TDeriveOutcome::Invalid;
    try {
        switch (ShorterDerivativeText(expression, variable, *context.OperatorLib, *context.VarMemory,
                                      *context.ConstMemory, text)) {
        case TDerivativeOutcome::Ok: return TDeriveOutcome::Done;
        case TDerivativeOutcome::Invalid: return TDeriveOutcome::Invalid;
        case TDerivativeOutcome::NotDerivable: return TDeriveOutcome::NotDerivable;
        }
        // Reached only by an outcome value that no case names.
        return TDeriveOutcome::Invalid;
    } catch (const std::exception&) {
        return TDeriveOutcome::Failed;
    }
}

TDrawRequest ParseDraw(std::string_view s) {
    TDrawRequest request;
    std::string word;
    const std::size_t blank = s.find(' ');
    // Without a blank the whole line becomes the expression and word stays empty, so the type is
    // 0. For example, "drawfy x^2" gives type 1 and "x^2", while a bare "drawfy" gives type 0 with
    // expression "drawfy".
    if (blank == std::string_view::npos) {
        request.Expression = std::string(s);
    } else {
        word = LowerAscii(Trim(s.substr(0, blank)));
        request.Expression = Trim(s.substr(blank + 1));
    }
    if (word == "drawfy") request.FunctionObjType = 1;
    else if (word == "drawra") request.FunctionObjType = 2;
    else request.FunctionObjType = 0;
    return request;
}

TCommandResult RunCommand(std::string_view line, const TCommandContext& context, char sep) {
    TCommandResult result;
    result.Line = TrimLine(line);
    result.Kind = ClassifyCommand(result.Line);
    switch (result.Kind) {
    case TCommandKind::Evaluate: result.Answer = CmdEvaluate(result.Line, context, sep); break;
    case TCommandKind::SetVariable: result.Answer = CmdSetVariable(result.Line, context); break;
    case TCommandKind::SetConstant: result.Answer = CmdSetConstant(result.Line, context); break;
    case TCommandKind::Derivative: result.Answer = CmdDerivative(result.Line); break;
    // Draw leaves Answer empty; the caller has the trimmed Line and the Kind to act on.
    case TCommandKind::Draw: break;
    case TCommandKind::Unknown: result.Answer = std::string(kSyntaxError); break;
    }
    return result;
}

}  // namespace zm::command
