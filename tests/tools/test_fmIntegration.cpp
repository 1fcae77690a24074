// Integration dialog: the checks under both buttons, the sum or the pole shown, the region handed
// back, and the formulas offered.

#include "tools/fmIntegration.h"

#include "support/DialogFixture.h"
#include "support/MessageRecorder.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Wrapping each formula keeps it whole whatever operators it contains. The product is zero exactly
// where y equals either curve.
TEST(RegionText, PutsBothFormulasInParentheses) {
    EXPECT_EQ(RegionText("sin(x)", "0"), "((sin(x))-y)*((0)-y)");
    EXPECT_EQ(RegionText("x^2", "x+1"), "((x^2)-y)*((x+1)-y)");
}

class IntegrationTest : public ::testing::Test {
protected:
    // Returns what Execute returns: the tests expect 1 after Add Graph and 0 when the dialog is
    // closed any other way.
    std::uint8_t Run(std::function<void()> fn, const TMemory* memory = nullptr) {
        WhileShown(dialog, std::move(fn));
        return dialog.Execute(memory);
    }
    // The default range and step count equal the dialog's own defaults, as checked in
    // DefaultsAndHelp.
    void Enter(const char* y1, const char* y2, const char* min = "-10", const char* max = "10",
               const char* steps = "500") {
        Apply(dialog, {{"ComboBox1", QString::fromUtf8(y1)},
                       {"ComboBox2", QString::fromUtf8(y2)},
                       {"Edit1", QString::fromUtf8(min)},
                       {"Edit2", QString::fromUtf8(max)},
                       {"Edit3", QString::fromUtf8(steps)}});
    }
    void Click(const char* button) { Control<QPushButton>(dialog, button)->click(); }

    MessageRecorder boxes;
    TFormIntegration dialog;
};

TEST_F(IntegrationTest, EachRefusalIsOneWarningUnderBothButtons) {
    struct Case {
        const char* y1;
        const char* y2;
        const char* min;
        const char* max;
        const char* steps;
        const char* calculate;  // the message under "Calculate"
        const char* addGraph;   // and under "Add Graph"
    };
    // Only the first two cases have a different Add Graph wording (a space before "cannot");
    // nullptr means the Calculate text. The checks stop at the first failure. Y2 " " is reported
    // before the empty range fields, min "a" before steps "x", and an illegal formula only once
    // all the numbers pass, with Y1 before Y2. Add Graph also checks the step count.
    const Case cases[] = {
        {"", "0", "-10", "10", "500", "Expression - Y1(x)cannot be null.", "Expression - Y1(x) cannot be null."},
        {"x", " ", "", "", "", "Expression - Y2(x)cannot be null.", "Expression - Y2(x) cannot be null."},
        {"x", "0", "", "10", "500", "The minimum value of X cannot be null.", nullptr},
        {"x", "0", "a", "10", "x", "The minimum value of X must be a real number.", nullptr},
        {"x", "0", "-10", "", "500", "The maximum value of X cannot be null.", nullptr},
        {"x", "0", "-10", "b", "500", "The maximum value of X must be a real number.", nullptr},
        {"x", "0", "10", "-10", "500", "The minimum value of X must be less than the maximum value of X.", nullptr},
        {"x", "0", "-10", "10", "", "Number of integration step cannot be null.", nullptr},
        {"x", "0", "-10", "10", "5.5", "Number of integration step must be an integer.", nullptr},
        {"x", "0", "-10", "10", "-1", "Number of integration step must be greater than 0.", nullptr},
        {"x*", "0", "-10", "10", "500", "Expression - Y1(x) is illegal.", nullptr},
        {"x", "0-", "-10", "10", "500", "Expression - Y2(x) is illegal.", nullptr},
    };
    // A valid run first puts 32 (x over [0, 8]) in Edit4, the value every refusal must leave
    // untouched.
    const std::uint8_t result = Run([&] {
        Enter("x", "0", "0", "8", "8");
        Click("Button2");
        const QString before = TextOf(dialog, "Edit4");
        for (const Case& c : cases) {
            for (const char* button : {"Button2", "Button1"}) {
                // Strings are compared through std::string because comparing the two char pointers
                // would test addresses.
                const char* expected = button == std::string("Button1") && c.addGraph ? c.addGraph : c.calculate;
                boxes.clear();
                Enter(c.y1, c.y2, c.min, c.max, c.steps);
                Click(button);
                ASSERT_EQ(boxes.count(), 1) << expected;
                EXPECT_EQ(boxes.last().kind, MsgKind::Warning) << expected;
                EXPECT_EQ(boxes.last().text, QString::fromUtf8(expected)) << button;
                EXPECT_TRUE(dialog.isVisible()) << expected;
                EXPECT_EQ(TextOf(dialog, "Edit4"), before) << expected;
                EXPECT_EQ(TextOf(dialog, "Edit3"), QString::fromUtf8(c.steps)) << expected;
            }
        }
    });
    // Add Graph never succeeded, so the dialog returns 0 and hands back no region.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog.RegionText, "");
}

// CheckBox1 on gives the absolute area, off the signed sum of Y1-Y2. x on [-4, 4] gives area 16
// but sum 0. For x against x^2 on [0, 1] in 4 steps, the inner values 0.1875, 0.25, 0.1875 sum to
// 0.625, and times h = 0.25 give 0.15625, the trapezoid value. sqrt(x) on [-1, 0] gives 0 with no
// box, and " 4" with a leading space is accepted.
TEST_F(IntegrationTest, CalculateShowsTheSumAndStaysOpen) {
    struct Case {
        const char* y1;
        const char* y2;
        const char* min;
        const char* max;
        const char* steps;
        const char* area;  // the absolute-value box checked, then not
        const char* sum;
    };
    const Case cases[] = {
        {"x", "0", "0", "8", "8", "32", "32"},
        {"x", "0", "-4", "4", "8", "16", "0"},
        {"x", "x^2", "0", "1", " 4", "0.15625", "0.15625"},
        {"0", "x", "0", "1", "2", "0.5", "-0.5"},
        {"sqrt(x)", "0", "-1", "0", "4", "0", "0"},
    };
    QStringList areas, sums;
    Run([&] {
        for (const Case& c : cases) {
            Enter(c.y1, c.y2, c.min, c.max, c.steps);
            Apply(dialog, {{"CheckBox1", QStringLiteral("1")}});
            Click("Button2");
            areas << TextOf(dialog, "Edit4");
            Apply(dialog, {{"CheckBox1", QStringLiteral("0")}});
            Click("Button2");
            sums << TextOf(dialog, "Edit4");
        }
        EXPECT_TRUE(dialog.isVisible());
    });
    // The results are compared after Run returns, so a failing case does not stop the others from
    // being recorded.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(areas[static_cast<int>(i)], QString::fromLatin1(cases[i].area)) << cases[i].y1 << " " << cases[i].y2;
        EXPECT_EQ(sums[static_cast<int>(i)], QString::fromLatin1(cases[i].sum)) << cases[i].y1 << " " << cases[i].y2;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A pole clears Edit4 and gives one warning naming where it lies. The digits shown differ by case:
// 1.571 over [0, 3], 1.570796 over the narrow range around it.
TEST_F(IntegrationTest, APoleShowsNoNumberButWhereItLies) {
    struct Case {
        const char* y1;
        const char* y2;
        const char* min;
        const char* max;
        const char* steps;
        const char* box;
    };
    const Case cases[] = {
        {"1/x", "0", "-1", "1", "500", "The area is not finite because of a pole near x = 0."},
        {"tan(x)", "0", "0", "3", "500", "The area is not finite because of a pole near x = 1.571."},
        {"0", "1/(x-2)", "0", "3", "1000000", "The area is not finite because of a pole near x = 2."},
        {"tan(x)", "0", "1.5707", "1.5709", "100", "The area is not finite because of a pole near x = 1.570796."},
    };
    Run([&] {
        for (const Case& c : cases) {
            boxes.clear();
            // A fresh 32 before each case makes the clearing of Edit4 observable.
            Enter("x", "0", "0", "8", "8");
            Click("Button2");
            ASSERT_EQ(TextOf(dialog, "Edit4"), QStringLiteral("32"));
            Enter(c.y1, c.y2, c.min, c.max, c.steps);
            Click("Button2");
            EXPECT_EQ(TextOf(dialog, "Edit4"), QString()) << c.y1;
            ASSERT_EQ(boxes.count(), 1) << c.y1;
            EXPECT_EQ(boxes.last().kind, MsgKind::Warning);
            EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.box));
        }
        EXPECT_TRUE(dialog.isVisible());
    });
}

// Add Graph closes with 1 and hands back RegionText(y1, y2) together with an interval built from
// the typed range. Exponent forms such as "-1E-3" and "2.5e2" parse as -0.001 and 250.
TEST_F(IntegrationTest, AddGraphHandsBackTheRegionOverTheRangeAndCloses) {
    const struct {
        const char* min;
        const char* max;
        TInterval range;
    } cases[] = {
        {"-10", "10", TInterval::CreateRange(1, -10, 10)},
        {"0", "1.5", TInterval::CreateRange(1, 0, 1.5)},
        {"-1E-3", "2.5e2", TInterval::CreateRange(1, -0.001, 250)},
    };
    for (const auto& c : cases) {
        const std::uint8_t result = Run([&] {
            Enter("sin(x)", "0", c.min, c.max);
            Click("Button1");
        });
        EXPECT_EQ(result, 1) << c.min;
        EXPECT_EQ(dialog.RegionText, "((sin(x))-y)*((0)-y)") << c.min;
        EXPECT_EQ(dialog.RegionInterval, c.range) << c.min;
    }
    EXPECT_EQ(boxes.count(), 0);

    // A second use starts afresh; Cancel hands back nothing.
    EXPECT_EQ(Run([&] { Click("Button3"); }), 0);
    EXPECT_EQ(dialog.RegionText, "");
    EXPECT_EQ(dialog.RegionInterval, TInterval());
}

TEST_F(IntegrationTest, Y1ShowsTheFirstYOfXGraphAndY2KeepsItsText) {
    GraphContext doc;
    // The y^2 entry has type 1, and the other two have type 0.
    for (const auto& [exp, type] : {std::pair<const char*, int>{"y^2", 1}, {"x^2", 0}, {"2*x", 0}}) {
        TFunctionObj f;
        f.Exp = exp;
        f.FunctionObjType = static_cast<std::uint8_t>(type);
        doc.memory.AddFunction(f);
    }
    QStringList texts, offered;
    Run(
        [&] {
            texts << Control<QComboBox>(dialog, "ComboBox1")->currentText()
                  << Control<QComboBox>(dialog, "ComboBox2")->currentText();
            auto* y2 = Control<QComboBox>(dialog, "ComboBox2");
            for (int row = 0; row < y2->count(); ++row) offered << y2->itemText(row);
        },
        &doc.memory);
    // ComboBox1 opens on x^2, the first type-0 formula, skipping y^2. ComboBox2 keeps its text "0"
    // while offering only the type-0 formulas.
    EXPECT_EQ(texts, (QStringList{"x^2", "0"}));
    EXPECT_EQ(offered, (QStringList{"x^2", "2*x"}));
}

TEST_F(IntegrationTest, DefaultsAndHelp) {
    Run([&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Integration"));
        EXPECT_EQ(Control<QComboBox>(dialog, "ComboBox2")->currentText(), QStringLiteral("0"));
        EXPECT_EQ(TextOf(dialog, "Edit1"), QStringLiteral("-10"));
        EXPECT_EQ(TextOf(dialog, "Edit2"), QStringLiteral("10"));
        EXPECT_EQ(TextOf(dialog, "Edit3"), QStringLiteral("500"));
        EXPECT_TRUE(Control<QCheckBox>(dialog, "CheckBox1")->isChecked());
        // Calculate is the default button, so Enter calculates rather than adding a graph.
        EXPECT_TRUE(Control<QPushButton>(dialog, "Button2")->isDefault());
        Click("Button4");
        ExpectHelpShown(dialog, "ch04_01.htm", "47");
    });
}

}  // namespace
