/*
 * Compiles selection conditions such as V1=0 OR V1=1 into postfix tokens and a table of constants,
 * then evaluates them case by case. The helpers describe a file of three variables to the
 * compiler, which answers with a CompiledCondition or with a ConditionError that holds a message
 * and a cursor position. A case is an array in which variable N stands at index N, so index 0
 * belongs to V0. Compiler and evaluation must be given the same variable descriptions, since these
 * carry the text values and missing codes that decide a relation.
 */
#include "framework/data/selection/condition.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "framework/console/text/missing_values.hpp"

namespace zem::test {
namespace {

using ::testing::ElementsAre;

// V2 alone has text values, so quoted texts find their codes there: 'yes' compiles to the constant
// 7.
DataDescription three_variables(ValueSize size = ValueSize::single_precision) {
    return {.value_size = size,
            .variables = {{}, {.text_values = {{7, "YES"}, {8, "no"}, {9, "EIGHT CH"}}}, {}}};
}

// A refused text makes std::get throw std::bad_variant_access, which fails the calling test; tests
// of refusals therefore call the compiler directly.
CompiledCondition compiled(std::string_view text, ValueSize size = ValueSize::single_precision) {
    return std::get<CompiledCondition>(dat_compile_condition(text, three_variables(size)));
}

TEST(Condition, CompilesToTheTokensThatSelectionFilesHold) {
    // Variables stand as their own numbers and constants as 1001 upwards in order of appearance;
    // relations and logical operators are negative. Here 1, 1001, -1 is V1 = first constant, and
    // -9 joins the two results as OR.
    EXPECT_THAT(compiled("V1=0 OR V1=1").postfix, ElementsAre(1, 1001, -1, 1, 1002, -1, -9));
    // NOT (-7) follows the first relation at once, so it binds tighter than AND (-8). The blank
    // missing in "1and" does no harm, because the letter ends the number.
    EXPECT_THAT(compiled("not v1=1and v2=2").postfix,
                ElementsAre(1, 1001, -1, -7, 2, 1002, -1, -8));
    EXPECT_THAT(compiled("V0<V1&V1>V2&V2><V3").postfix,
                ElementsAre(0, 1, -2, 1, 2, -3, -8, 2, 3, -4, -8));
    // A constant may have a sign, may end in a point and may stand on either side of the relation.
    // Texts land in the same table as their codes, 7 and 9.
    EXPECT_THAT(compiled("V1<=-0.5 ! +2.>=V1 ! 'yes'=V2 ! V2#'eight ch'").constants,
                ElementsAre(-0.5, 2, 7, 9));
}

TEST(Condition, AQuotedTextIsTheTextValueWrittenSoElseTheOneThatDiffersOnlyInCase) {
    // 'No' and 'NO' both give 8, since "no" is the one text value that equals them when case is
    // ignored.
    EXPECT_THAT(compiled("V2='No' OR 'NO'=V2 OR V2='yEs' OR V2='no'").constants,
                ElementsAre(8, 8, 7, 8));

    // The answers of 50 cases: Yes 10 times, yes 20, YES 5 and no 15, in the codes 1 to 4.
    const DataDescription answers{
        .variables = {{.text_values = {{1, "Yes"}, {2, "yes"}, {3, "YES"}, {4, "no"}}}}};
    const std::pair<int, int> cases_of_code[] = {{1, 10}, {2, 20}, {3, 5}, {4, 15}};
    // Adds up the cases of each code that the condition selects, so a text resolved to the wrong
    // code shows as a wrong total.
    const auto count = [&](std::string_view text) {
        const auto condition = std::get<CompiledCondition>(dat_compile_condition(text, answers));
        int selected = 0;
        for (const auto& [code, cases] : cases_of_code) {
            const double values[] = {1, static_cast<double>(code)};
            if (dat_test_case_condition(condition, values, answers.variables)) selected += cases;
        }
        return selected;
    };
    // The totals tell the codes apart: V1#'yes' leaves out only code 2 and gives 10 + 5 + 15 = 30,
    // where ignoring case would give 15.
    const std::pair<std::string_view, int> counts[] = {
        {"V1='Yes'", 10},
        {"V1='yes'", 20},
        {"V1='YES'", 5},
        {"V1='no'", 15},
        {"V1='NO'", 15},
        {"V1='nO'", 15},
        {"V1#'yes'", 30},
        {"V1='Yes' OR V1='YES'", 15},
        {"v1 = 'yes' and not v1 = 'no'", 20},
    };
    for (const auto& [text, expected] : counts) {
        EXPECT_EQ(count(text), expected) << text;
    }

    // Where several differ from it only in case and none is written so, it is refused with them,
    // and the cursor goes behind the text (on the "|").
    for (const std::string marked :
         {"V1='yEs|'", "'YeS|'=V1 AND V1='no'", "V1='no' OR V1='yES|'"}) {
        // The index of the "|" is the expected position, because erasing the mark moves the next
        // character onto that index.
        const std::size_t cursor = marked.find('|');
        const auto result = dat_compile_condition(std::string(marked).erase(cursor, 1), answers);
        const auto* error = std::get_if<ConditionError>(&result);
        ASSERT_TRUE(error) << marked;
        EXPECT_EQ(error->message, "Write one as it is: 'Yes' 'yes' 'YES'") << marked;
        EXPECT_EQ(error->position, static_cast<int>(cursor)) << marked;
    }
}

TEST(Condition, ARefusalNamesTheAlikeTextValuesThatFitItsLine) {
    const std::vector<std::string> alike(9, "ABCDEFGH");
    // The start takes 19 characters and each name 11 with its blank. Two names and " ..." would
    // need 19 + 22 + 4 = 45, one more than 44, so one name is left. Exactly two names need no dots
    // and fit with 41.
    EXPECT_EQ(dat_ambiguous_text_message(alike, 44), "Write one as it is: 'ABCDEFGH' ...");
    EXPECT_EQ(dat_ambiguous_text_message(std::span(alike).first(2), 44),
              "Write one as it is: 'ABCDEFGH' 'ABCDEFGH'");
}

TEST(Condition, AgreesWithTheSameExpressionInCpp) {
    using Formula = bool (*)(double, double, double);
    // The lambdas capture nothing, so they convert to the plain function pointer. Their explicit
    // brackets spell out the precedence expected of the compiler: AND before OR, and NOT for the
    // next relation or bracket.
    const std::pair<const char*, Formula> conditions[] = {
        {"V1=1 OR V2=1 AND V3=1",
         [](auto a, auto b, auto c) { return a == 1 || (b == 1 && c == 1); }},
        {"V1<1 AND V2>1 OR V3#1",
         [](auto a, auto b, auto c) { return (a < 1 && b > 1) || c != 1; }},
        {"(V1<=1!V2>=1)&V3<>0",
         [](auto a, auto b, auto c) { return (a <= 1 || b >= 1) && c != 0; }},
        {"~V1=V2 & ~~V3>V1", [](auto a, auto b, auto c) { return a != b && c > a; }},
        {"V1=0 OR NOT (V2=1 OR (V3>0 AND V1=2))",
         [](auto a, auto b, auto c) { return a == 0 || !(b == 1 || (c > 0 && a == 2)); }},
    };
    for (const auto& [text, expected] : conditions) {
        const CompiledCondition condition = compiled(text);
        EXPECT_TRUE(dat_is_well_formed(condition, 3)) << text;
        // Counts in base 3 through each combination of the values 0, 1 and 2: i = 14 gives a = 1,
        // b = 1, c = 2.
        for (int i = 0; i < 27; ++i) {
            const int a = i / 9, b = i / 3 % 3, c = i % 3;
            const double values[] = {1, 1.0 * a, 1.0 * b, 1.0 * c};
            EXPECT_EQ(dat_test_case_condition(condition, values, three_variables().variables),
                      expected(a, b, c))
                << text << " at " << a << b << c;
        }
    }
}

TEST(Condition, AMissingValueSatisfiesNoRelationButItsOwnCodeCanPickIt) {
    // V1 has the missing-data code -9, V2 the default code, V3 none that can be typed.
    DataDescription file = three_variables();
    file.variables[0].missing_code = -9;
    file.variables[2].missing_code = con_make_missing8(Mark::missing);
    // NaN counts as missing too, although it is not the code of V1.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A relation with a missing operand is false, even V1=V1 and V1#5. The exception is = or #
    // with a constant that is the variable's own code: it asks whether the value is that code, so
    // V1=-9 holds for -9 and V1#-9 holds for 2. It does not extend to <=, nor to the code of
    // another variable, as V2=-9 shows.
    const struct {
        const char* condition;
        double v1, v2, v3;
        bool holds;
    } cases[] = {
        {"V1<5", -9, 0, 0, false},
        {"V1>=-100", -9, 0, 0, false},
        {"V1#5", -9, 0, 0, false},
        {"V1=V1", -9, 0, 0, false},
        {"V2<V1", 1, DEFAULT_MISSING_CODE, 0, false},
        {"V1<5", nan, 0, 0, false},
        {"V1#5", nan, 0, 0, false},
        {"V3<5", 0, 0, con_make_missing8(Mark::missing), false},
        {"V0>0", -9, 0, 0, true},
        {"V1=-9", -9, 0, 0, true},
        {"-9=V1", -9, 0, 0, true},
        {"V1#-9", -9, 0, 0, false},
        {"V1=-9", 2, 0, 0, false},
        {"V1#-9", 2, 0, 0, true},
        {"V1#-9", nan, 0, 0, true},
        {"V1<=-9", -9, 0, 0, false},
        {"V2=-9", 0, DEFAULT_MISSING_CODE, 0, false},
        {"V2=-9999", 0, DEFAULT_MISSING_CODE, 0, true},
        // Only its rounding to four bytes puts this constant on the code: it names no missing case.
        {"V2=-9999.00001", 0, DEFAULT_MISSING_CODE, 0, false},
        {"V2#-9999.00001", 0, DEFAULT_MISSING_CODE, 0, false},
        {"V1=V2", -9, -9, 0, false},
        // The logical operators work on the truth values as ever.
        {"NOT V1<5", -9, 0, 0, true},
        {"V1<5 OR V2=0", -9, 0, 0, true},
        {"V1<5 AND V2=0", -9, 0, 0, false},
        {"V1<5", 4, 0, 0, true},
    };
    for (const auto& [text, v1, v2, v3, holds] : cases) {
        // Compiled against this description and not through the helper, because the missing codes
        // must be known.
        const auto result = dat_compile_condition(text, file);
        const double values[] = {1, v1, v2, v3};
        EXPECT_EQ(
            dat_test_case_condition(std::get<CompiledCondition>(result), values, file.variables),
            holds)
            << text << " with " << v1 << ", " << v2 << ", " << v3;
    }
}

TEST(Condition, AConstantEqualsTheValueThatAFileHoldsForIt) {
    // A 4-byte file holds 0.3 as 0.3F, which differs from the double 0.3. The constant has to be
    // rounded in the same way, or V1=0.3 would select no case of such a file.
    EXPECT_THAT(compiled("V1=0.3 OR V1=1234.567", ValueSize::double_precision).constants,
                ElementsAre(0.3, 1234.567));
    EXPECT_THAT(compiled("V1=0.3 OR V1=1234.567").constants, ElementsAre(0.3F, 1234.567F));
}

// A constant with more digits than a 4-byte file holds is compared as the file holds it, and the
// compiler says which constants those are; one that a 4-byte value writes exactly says nothing.
TEST(Condition, AConstantWithMoreDigitsThanTheFileHoldsIsNamed) {
    const CompiledCondition long_one = compiled("V1<=0.99999999999 AND V2>0.1 AND V3<-1.2345678");
    // Two of three constants are listed. 0.1 is missing from the list although its 4-byte value is
    // not exact, since its digits come back unchanged.
    ASSERT_EQ(long_one.rounded.size(), 2U);
    EXPECT_EQ(long_one.rounded[0].text, "0.99999999999");
    EXPECT_EQ(long_one.rounded[0].value, 1);
    // The text is kept without its sign, while the value has it.
    EXPECT_EQ(long_one.rounded[1].text, "1.2345678");
    EXPECT_EQ(long_one.rounded[1].value, -1.2345678F);
    EXPECT_TRUE(compiled("V1<=0.99999999999", ValueSize::double_precision).rounded.empty());
}

TEST(Condition, AnErrorHasItsMessageAndItsPlace) {
    // The cursor belongs on the character behind the "|".
    const std::pair<std::string, std::string_view> errors[] = {
        {"V1=|X", "Unrecognizable value"},
        {"V1=1 AN|T V2=1", "Unrecognizable value"},
        {"V2='NOPE|'", "Unrecognizable value"},
        {"'MAYBE|'=V2", "Unrecognizable value"},
        {"V2='EIGHT CH|S'", "Unrecognizable value"},
        {"V2='YES|", "Unrecognizable value"},
        {"V2='|'", "Constant out of range"},
        {"V1=" + std::string(32, '9') + "|9", "Constant out of range"},
        {"V1=|.5", "Bad constant symbol"},
        {"V1=-|V2", "Bad constant symbol"},
        {"V|=1", "Bad variable symbol"},
        {"V|4=1", "Variable number out of range"},
        {"V0='YES|'", "Variable number out of range"},
        {"((((((((((|(V1=1)))))))))))", "Too many left brackets"},
        {"|", "Logical expression expected"},
        {"V1=1 AND|", "Logical expression expected"},
        {"|='YES'", "Logical expression expected"},
        {"((((((((((V1=1))))))))))|)", "Too many rigth brackets"},
        {"(V1=1|", "Logical operator or ) expected"},
        {"V1=1|=1", "Logical operator or ) expected"},
        {"V1|", "Relational operator expected"},
        {"'YES' V|2", "Relational operator expected"},
        {"V1=|", "Variable or constant expected"},
        {"'YES'=|'YES'", "Variable or constant expected"},
        {"'YES'=|7 OR V1=V2", "Variable or constant expected"},
        {"7='YES|'", "Variable or constant expected"},
    };
    for (const auto& [marked, message] : errors) {
        const std::size_t cursor = marked.find('|');
        const auto result =
            dat_compile_condition(std::string(marked).erase(cursor, 1), three_variables());
        const auto* error = std::get_if<ConditionError>(&result);
        ASSERT_TRUE(error) << marked;
        EXPECT_EQ(error->message, message) << marked;
        EXPECT_EQ(error->position, static_cast<int>(cursor)) << marked;
    }
}

}  // namespace
}  // namespace zem::test
