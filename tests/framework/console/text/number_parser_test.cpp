/*
 * Reads numbers from text and checks the three things a parse returns: the value, the position
 * behind it and an optional error. Options narrow what is accepted, such as integers only or no
 * exponent. The record field readers at the end return nothing unless the field holds a number in
 * the range of their type.
 */
#include "framework/console/text/number_parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zem {
namespace {

TEST(NumberParser, ReadsTheNearestDouble) {
    const std::pair<std::string_view, double> numbers[] = {
        {"0.3", 0.3},   {"-12.5", -12.5}, {"  + 7.", 7},    {".1234567", .1234567},
        {"1.1E2", 110}, {"25d-3", 0.025}, {"1e308", 1e308}, {"0.000e308", 0},
    };
    for (const auto& [text, value] : numbers) {
        const ParsedNumber number = con_parse_number(text);
        EXPECT_FALSE(number.error) << text;
        EXPECT_EQ(number.value, value) << text;
        EXPECT_EQ(number.end, text.size()) << text;
    }
    // A number too small for a double is not an error, unlike one too large.
    EXPECT_EQ(con_parse_number("." + std::string(400, '0') + "1").error, std::nullopt);
}

TEST(NumberParser, StopsBehindTheNumber) {
    EXPECT_EQ(con_parse_number("1,5").end, 1U);
    // Parsing stops at the point without an error, so a caller that wants the whole text used must
    // compare end with its length.
    EXPECT_EQ(con_parse_number("12.5", {.integer = true}).end, 2U);
    EXPECT_EQ(con_parse_number("1E3", {.exponent = false}).value, 1);
}

TEST(NumberParser, NamesWhatIsWrong) {
    // 2E308 has an acceptable exponent but a value beyond the largest double, about 1.8E308, and
    // so gets a different error from 1E400.
    const std::pair<std::string, ParseError> faults[] = {
        {"", ParseError::no_number},
        {"  ", ParseError::no_number},
        {"inf", ParseError::bad_character},
        {"--3", ParseError::no_digits},
        {"-", ParseError::no_digits},
        {".", ParseError::no_digits},
        {std::string(400, '9'), ParseError::real_overflow},
        {"1E+", ParseError::bad_exponent},
        {"1E400", ParseError::exponent_too_large},
        {"1E99999999999999999999", ParseError::exponent_too_large},
        {"2E308", ParseError::exponent_overflow},
    };
    for (const auto& [text, error] : faults)
        EXPECT_EQ(con_parse_number(text).error, error) << text;
    EXPECT_EQ(con_parse_number(" 1", {.skip_blanks = false}).error, ParseError::bad_character);
    EXPECT_EQ(con_parse_number("2147483648", {.integer = true}).error,
              ParseError::integer_overflow);
}

TEST(RecordFields, NeedANumberThatIsInRange) {
    EXPECT_EQ(out_read_int_field(" -32767"), -32767);
    // 40000 exceeds 16 bits; the long field below goes up to 2147483647.
    EXPECT_EQ(out_read_int_field("40000"), std::nullopt);
    EXPECT_EQ(out_read_int_field("  x"), std::nullopt);
    EXPECT_EQ(out_read_long_field("2147483647 "), 2147483647);
    EXPECT_EQ(out_read_long_field("3E9"), std::nullopt);
}

}  // namespace
}  // namespace zem
