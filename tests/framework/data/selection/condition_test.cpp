#include "framework/data/selection/condition.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zem::test {
namespace {

using ::testing::ElementsAre;

DataDescription three_variables(ValueSize size = ValueSize::single_precision) {
    return {.value_size = size,
            .variables = {{}, {.text_values = {{7, "YES"}, {8, "no"}, {9, "EIGHT CH"}}}, {}}};
}

CompiledCondition compiled(std::string_view text, ValueSize size = ValueSize::single_precision) {
    return std::get<CompiledCondition>(dat_compile_condition(text, three_variables(size)));
}

TEST(Condition, CompilesToTheTokensThatSelectionFilesHold) {
    EXPECT_THAT(compiled("V1=0 OR V1=1").postfix, ElementsAre(1, 1001, -1, 1, 1002, -1, -9));
    EXPECT_THAT(compiled("not v1=1and v2=2").postfix,
                ElementsAre(1, 1001, -1, -7, 2, 1002, -1, -8));
    EXPECT_THAT(compiled("V0<V1&V1>V2&V2><V3").postfix,
                ElementsAre(0, 1, -2, 1, 2, -3, -8, 2, 3, -4, -8));
    EXPECT_THAT(compiled("V1<=-0.5 ! +2.>=V1 ! 'yes'=V2 ! V2#'eight ch'").constants,
                ElementsAre(-0.5, 2, 7, 9));
}

TEST(Condition, AgreesWithTheSameExpressionInCpp) {
    using Formula = bool (*)(double, double, double);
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
        for (int i = 0; i < 27; ++i) {
            const int a = i / 9, b = i / 3 % 3, c = i % 3;
            const double values[] = {1, 1.0 * a, 1.0 * b, 1.0 * c};
            EXPECT_EQ(dat_test_case_condition(condition, values), expected(a, b, c))
                << text << " at " << a << b << c;
        }
    }
}

TEST(Condition, AConstantEqualsTheValueThatAFileHoldsForIt) {
    EXPECT_THAT(compiled("V1=0.3 OR V1=1234.567", ValueSize::double_precision).constants,
                ElementsAre(0.3, 1234.567));
    EXPECT_THAT(compiled("V1=0.3 OR V1=1234.567").constants, ElementsAre(0.3F, 1234.567F));
}

TEST(Condition, AnErrorHasItsMessageAndItsPlace) {
    // The cursor belongs on the character behind the "|".
    const std::pair<std::string, std::string_view> errors[] = {
        {"V1=|X", "Unrecognizable value"},
        {"V1=1 AN|T V2=1", "Unrecognizable value"},
        {"V2='no|'", "Unrecognizable value"},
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
