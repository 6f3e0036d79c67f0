/*
 * Checks the text that numbers turn into when they have to fit a fixed width. Tables of value,
 * format and expected text cover the chosen cases, and sweeps compare the formatter with printf or
 * read its output back as a number. The formatter first gives up decimals, then turns to an
 * exponent, and fills the field with stars when nothing fits. Missing values travel as special bit
 * patterns inside ordinary floats and doubles and are shown as marks. P levels, integers,
 * automatic decimals and upper bounds have entry points of their own, tested further down.
 */
#include "framework/console/text/number_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "framework/console/text/text.hpp"

namespace zem {
namespace {

struct Example {
    double value;
    NumberFormat format;
    std::string_view text;
};

void expect_texts(const std::vector<Example>& examples) {
    for (const Example& example : examples) {
        // The value is printed on failure because rows of a table share one source line.
        EXPECT_EQ(con_format_real(example.value, example.format), example.text) << example.value;
    }
}

TEST(NumberFormat, ShowsAsManyDecimalsAsFit) {
    // Decimals are an upper wish: -1234.567 with three of them needs nine places, so a width of 7
    // leaves room for one. A fraction loses the zero before its point, but a value of zero keeps
    // it, and negative zero has no sign.
    expect_texts({
        {3.14159, {8, 2}, "    3.14"},
        {5, {8, 2}, "    5.00"},
        {0, {8, 2}, "    0.00"},
        {-0.0, {8, 0}, "      0."},
        {-1234.567, {7, 3}, "-1234.6"},
        {-0.25, {6, 3}, " -.250"},
        {0.5, {.width = 5, .decimals = 1, .always_signed = true}, "  +.5"},
        {5, {.width = 8, .decimals = 2, .whole_without_point = true}, "       5"},
        {5.25, {.width = 8, .decimals = 2, .whole_without_point = true}, "    5.25"},
        {0.123456, {.width = 6, .decimals = 1, .fractions_fill_width = true}, ".12346"},
        {2.5, {.width = 8, .decimals = 2, .left_justified = true}, "2.50"},
        {70, {.width = 4, .whole_without_point = true, .zero_filled = true}, "0070"},
    });
}

TEST(NumberFormat, RoundsAtTheNextDecimalPlace) {
    // Rounding can add a digit, so the fit has to be judged after it. 9.999 to two decimals is
    // 10.00, five places; in a width of 4 one decimal goes and 10.0 remains. A value that rounds
    // to nothing also loses its sign, as -0.3 does.
    expect_texts({
        {9.999, {6, 2}, " 10.00"},
        {9.999, {4, 2}, "10.0"},
        {-9.999, {6, 2}, "-10.00"},
        {-9.999, {5, 2}, "-10.0"},
        {0.9996, {4, 3}, "1.00"},
        {9.999, {.width = 6, .decimals = 2, .left_justified = true}, "10.00"},
        {2.675, {5, 2}, " 2.67"},  // the double lies just below the tie
        {0.125, {5, 2}, "  .13"},  // an exact tie rounds away from zero
        {0.007, {5, 2}, "  .01"},
        {0.0007, {5, 2}, "  .00"},
        {0.7, {4, 0}, "  1."},
        {0.3, {4, 0}, "  0."},
        {-0.3, {4, 0}, "  0."},
    });
}

TEST(NumberFormat, RoundsFromTheValueNotFromItsRoundedDigits) {
    const auto small = [](int width) {
        return NumberFormat{.width = width, .decimals = 4, .negative_exponents = true};
    };
    // Rounding twice would fail here. 1.2345e-5 is stored slightly below the tie; taken to 15
    // digits first it would become the tie itself and go up to .1235E-4. In the same way
    // 0.049999999999999996 would turn into .1.
    expect_texts({
        {1.2345e-5, small(8), ".1234E-4"},  // 1.23449999999999995E-5
        {1.2355e-5, small(8), ".1235E-4"},  // 1.23549999999999994E-5
        {1.23451e-5, small(8), ".1235E-4"},
        {0.049999999999999996, {5, 1}, "   .0"},
        {1.0049999999999999, {6, 2}, "  1.00"},
        {-0.00015, small(8), "  -.0001"},  // -1.4999999999999999E-4
    });
}

// Printf's conversion is correctly rounded, so it is a yardstick wherever a value does not lie
// exactly on a tie (where it rounds to even and this system away from zero).
TEST(NumberFormat, AgreesWithACorrectlyRoundedConversion) {
    for (int digits = 1; digits <= 4; ++digits) {
        for (int hundredth = 0; hundredth < 2000; ++hundredth) {
            // Puts a 5 right behind the last decimal shown, where rounding is most delicate: two
            // digits and hundredth 3 give 0.035 + 1.5 = 1.535. The second term varies the whole
            // part and leaves the later decimals alone.
            const double value = (hundredth + 0.5) * std::pow(10.0, -digits) + 0.5 * hundredth;
            std::array<char, 64> exact{};
            std::snprintf(exact.data(), exact.size(), "%.40f", value);
            const std::string expansion(exact.data());
            // Index of the first digit that is not shown. If only zeros follow it, the double is
            // an exact tie, such as 1.25 for one decimal, and printf is no guide.
            const std::size_t tie = expansion.find('.') + static_cast<std::size_t>(digits) + 1;
            if (expansion.find_first_not_of('0', tie + 1) == std::string::npos) continue;

            std::array<char, 32> expected{};
            std::snprintf(expected.data(), expected.size(), "%12.*f", digits, value);
            std::string text(expected.data());
            // Printf writes 0.35 where this formatter leaves a blank for the zero. The character
            // in front is checked because 10.5 also contains "0." and must keep its digit.
            if (const std::size_t zero = text.find("0.");
                zero != std::string::npos && (zero == 0 || text[zero - 1] == ' ')) {
                text[zero] = ' ';
            }
            EXPECT_EQ(con_format_real(value, {12, digits}), text) << expansion;
        }
    }
}

// A whole part longer than the digit limit shows zeros past the limit, and the digits before them
// are those of the value correctly rounded at the limit: none is made up beyond it.
TEST(NumberFormat, RoundsAWholePartLongerThanTheLimitAtTheLimit) {
    // In -603324649.9999999 the eighth digit is a 4, so the seven digits kept stay 6033246. Going
    // through the whole number 603324650 first would wrongly raise them to 6033247. Blanks behind
    // the point stand for decimals that the limit rules out, as far as the width allows.
    expect_texts({
        {43659864, {.width = 12, .decimals = 2, .digits = 7}, " 43659860.  "},
        {43659865, {.width = 12, .decimals = 2, .digits = 7}, " 43659870.  "},  // a tie
        {-603324649.9999999, {.width = 12, .decimals = 2, .digits = 7}, "-603324600. "},
        {123456789012344, {.width = 18, .decimals = 1, .digits = 14}, " 123456789012340. "},
        {46686896849322196992.0,
         {.width = 22, .decimals = 0, .digits = 15},
         " 46686896849322200000."},
        {99999996, {.width = 12, .decimals = 2, .digits = 7}, "100000000.  "},
    });
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(29);
    for (const int digits : {7, 12, 14, 15}) {
        for (int i = 0; i < 3000; ++i) {
            const int extra = 1 + static_cast<int>(random() % 5);
            // The whole part gets digits + extra places, so it is longer than the limit by one to
            // five. With 7 and 2 the scale is 1E8 and the number has nine places.
            const double scale = std::pow(10.0, digits + extra - 1);
            const double value = (1 + static_cast<double>(random() % 9000000) / 1e6) * scale *
                                 (random() % 2 == 0 ? 1 : -1);
            std::array<char, 64> exact{};
            std::snprintf(exact.data(), exact.size(), "%.40e", std::abs(value));
            const std::string expansion(exact.data());
            // printf rounds an exact tie to even, this system away from zero
            const auto first_beyond = static_cast<std::size_t>(digits) + 1;
            // In d.ddd form the point sits at index 1, so from the second digit on, a digit's
            // index equals its rank. With a limit of 7, index 8 is the first digit beyond it.
            const std::string beyond =
                expansion.substr(first_beyond, expansion.find('e') - first_beyond);
            if (beyond.find_first_not_of('0', 1) == std::string::npos && beyond[0] == '5') continue;

            std::array<char, 64> rounded{};
            // Printf with digits - 1 decimals keeps exactly the digits within the limit. 43659864
            // at 7 gives 4.365986e+07: the digits 4365986, exponent 7 and so eight places, which
            // takes one added zero. A carry needs no special care, since it raises the printed
            // exponent.
            std::snprintf(rounded.data(), rounded.size(), "%.*e", digits - 1, std::abs(value));
            std::string mantissa(rounded.data());
            const int exponent = std::stoi(mantissa.substr(mantissa.find('e') + 1));
            mantissa = mantissa.substr(0, mantissa.find('e'));
            std::erase(mantissa, '.');
            const std::string whole =
                mantissa +
                std::string(static_cast<std::size_t>(exponent + 1) - mantissa.size(), '0');
            const std::string expected = (value < 0 ? "-" : "") + whole + ".";
            const std::string text =
                con_format_real(value, {.width = 28, .decimals = 2, .digits = digits});
            // Trimmed because the blanks standing for the decimals are checked in the table above.
            EXPECT_EQ(std::string(trim(text)), expected) << expansion;
        }
    }
}

// chisq.test-sized tails: pchisq(28.49422, 2, lower = FALSE) = 6.5E-7, and a p that underflowed.
TEST(NumberFormat, APLevelNeverReadsAsZero) {
    // An exponent takes over where the fixed form would lose too much: 6.5e-7 with five decimals
    // would read .00000, and 0.0000096 would shrink to a single digit. 0.000167 still shows two
    // digits and stays fixed. A p of exactly zero is given as a bound.
    const struct {
        double p;
        NumberFormat format;
        std::string_view text;
    } cases[] = {
        {6.5e-7, {.width = 7, .decimals = 5}, " .65E-6"},
        {6.44e-7, {.width = 8, .decimals = 6}, " .644E-6"},
        {6.31e-7, {.width = 9, .decimals = 6}, "  .631E-6"},
        {1.10e-178, {.width = 9, .decimals = 8}, " .11E-177"},
        {2.49e-20, {.width = 8, .decimals = 7}, ".249E-19"},
        {7.4e-15, {.width = 6, .decimals = 4, .left_justified = true}, ".7E-14"},
        {0, {.width = 8, .decimals = 6}, "  <1E-99"},
        {0.000167, {.width = 7, .decimals = 5}, " .00017"},
        {0.5, {.width = 7, .decimals = 5}, " .50000"},
        {1, {.width = 7, .decimals = 5}, "1.00000"},
        {0.0000096, {.width = 7, .decimals = 5}, " .96E-5"},
    };
    for (const auto& [p, format, text] : cases) {
        EXPECT_EQ(con_format_p_level(p, format), text) << p;
    }
    // An absent p level still fills its seven places, so columns stay aligned.
    EXPECT_EQ(con_format_p_level(std::nullopt, {.width = 7, .decimals = 5}), "  --   ");
}

TEST(NumberFormat, KeepsOneDigitOfThePrecisionInReserve) {
    // 0.1F widened to a double is 0.10000000149, so nine decimals would show digits the float
    // never held. With a precision of 7, six are shown and blanks fill the rest.
    expect_texts({
        {123456.7F, {.width = 8, .decimals = 2, .digits = 7}, "123457. "},
        {123456.7, {.width = 8, .decimals = 2, .digits = 15}, "123456.7"},
        {0.1F, {.width = 10, .decimals = 9, .digits = 7}, ".100000   "},
    });
}

TEST(NumberFormat, FallsBackToAnExponentAndThenToStars) {
    const auto small = [](int width) {
        return NumberFormat{.width = width, .decimals = 4, .negative_exponents = true};
    };
    // Without negative_exponents the digits before the E are a whole number. 99999 in four places
    // rounds to 10E4, because 100E3 would need five. Stars are the last resort: 0.0000123456 needs
    // five places even as .1E-4. Infinity and a NaN that carries no missing code also become
    // stars.
    expect_texts({
        {123456789, {8, 2}, "123457E3"},
        {-123456789, {8, 2}, "-12346E4"},
        {99999, {4}, "10E4"},
        {12345678901, {6}, "1235E7"},
        {1.5e20, {8}, "   15E19"},
        {1.234e200, {7}, "123E198"},
        {99999, {2}, "**"},
        {0.0000123456, small(8), ".1235E-4"},
        {-2e-12, small(9), "-.2E-11  "},
        {0.0000999999, small(8), ".1000E-3"},
        {-0.095032, small(6), "-.0950"},
        {0.0125, small(8), "   .0125"},
        {0.0000123456, small(4), "****"},
        {std::numeric_limits<double>::infinity(), {3}, "***"},
        {std::numeric_limits<double>::quiet_NaN(), {3}, "***"},
    });
}

TEST(NumberFormat, WhatIsShownReadsBackAsTheValue) {
    for (const double mantissa : {1.0, 1.049, -1.5, 4.4445, 9.4999, -9.95, 9.99999, -9.999999}) {
        for (int power = -13; power <= 13; ++power) {
            for (int width = 7; width <= 12; ++width) {
                const double value = mantissa * std::pow(10.0, power);
                // Asking for as many decimals as the width leaves the formatter to find out how
                // many fit.
                const std::string text = con_format_real(
                    value, {.width = width, .decimals = width, .negative_exponents = true});
                ASSERT_EQ(std::ssize(text), width);

                const std::string_view figure = trim(text);
                const std::size_t letter = std::min(figure.find('E'), figure.size());
                // Without a point the last digit counts as the units place: letter - 1 makes the
                // number of decimals below come out as zero.
                const std::size_t point = std::min(figure.find('.'), letter - 1);
                const int exponent =
                    letter < figure.size() ? std::stoi(std::string(figure.substr(letter + 1))) : 0;
                // Value of one step in the last digit shown. For .1049E-4 there are four decimals
                // and an exponent of -4, so the unit is 1E-8; for 123457E3 it is 1000.
                const double unit = std::pow(10.0, exponent - static_cast<int>(letter - point - 1));
                // Correct rounding is off by at most half a unit; the small surplus absorbs errors
                // of the arithmetic in the test itself.
                EXPECT_NEAR(std::stod(text), value, 0.5001 * unit) << text;
            }
        }
    }
}

TEST(NumberFormat, ShowsMissingCodesAsMarks) {
    // A missing value is a negative integer's bit pattern read as a float: code 1 is -1, or
    // 0xFFFFFFFF, which is a NaN.
    const auto of_code = [](int code) { return con_real4_to_real8(std::bit_cast<float>(-code)); };
    // The dashes are centred, with a spare blank going to the right, and cut to one in a width of
    // 1. Code 7 has no mark of its own and shows as dashes, like an absent value.
    expect_texts({
        {of_code(1), {8}, "   --   "},
        {of_code(2), {4}, "...."},
        {of_code(3), {4}, "    "},
        {of_code(5), {4}, "****"},
        {of_code(7), {5}, " --  "},
        {of_code(1), {1}, "-"},
    });
    EXPECT_EQ(con_format_real(std::nullopt, {4}), " -- ");
}

TEST(MissingValues, KeepTheirCodeInBothPrecisions) {
    const double wide = con_real4_to_real8(con_make_missing4(Mark::dots));
    // The code survives as the integer -2 in 64 bits. A plain conversion from float would shift
    // the pattern to 0xFFFFFFFFC0000000 instead, so missing values need the dedicated functions in
    // both directions.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(wide), 0xFFFF'FFFF'FFFF'FFFEU);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(con_real8_to_real4(wide)), 0xFFFF'FFFEU);
    EXPECT_FALSE(con_is_not_missing8(wide));
    // This is -16 as an integer: codes without a mark count as missing too.
    EXPECT_FALSE(con_is_not_missing4(std::bit_cast<float>(0xFFFF'FFF0U)));
    EXPECT_TRUE(con_is_not_missing4(-1.0F));
    EXPECT_TRUE(con_is_not_missing8(-0.0));
    // Too large for a float gives infinity, whose pattern is not one of the missing codes.
    EXPECT_EQ(con_real8_to_real4(-1e300), -std::numeric_limits<float>::infinity());
}

TEST(NumberFormat, Integers) {
    EXPECT_EQ(con_format_integer(-42, 5), "  -42");
    EXPECT_EQ(con_format_integer(12345, 5), "12345");
    EXPECT_EQ(con_format_integer(1234567, 5), "123E4");
    // The smallest 64-bit integer has no positive counterpart in its type, so taking its absolute
    // value there would overflow.
    EXPECT_EQ(con_format_integer(std::numeric_limits<std::int64_t>::min(), 7), "-922E16");
    EXPECT_EQ(con_format_integer(7, {.width = 3, .zero_filled = true}), "007");
    // Zeros are not filled in for a negative number; it is padded with blanks.
    EXPECT_EQ(con_format_integer(-7, {.width = 3, .zero_filled = true}), " -7");
    EXPECT_EQ(con_format_integer(7, {.width = 4, .left_justified = true, .always_signed = true}),
              "+7");
}

TEST(NumberFormat, ChoosesDecimalsForEightPlaces) {
    const NumberFormat format{.width = 14, .left_justified = true};
    // The sign uses up one of the eight places, so -5 gets six decimals where 0 gets seven. In
    // .0010000000 the zeros right behind the point do not count.
    EXPECT_EQ(con_format_real_auto(-5.0, format), "-5.000000");
    EXPECT_EQ(con_format_real_auto(0.0, format), "0.0000000");
    EXPECT_EQ(con_format_real_auto(0.001F, format), ".0010000000");
    EXPECT_EQ(con_format_real_auto(1234.5, format), "1234.5000");
    EXPECT_EQ(con_format_real_auto(1e10, format), "10000000000.");
}

TEST(NumberFormat, CountsTheDecimalsThatFit) {
    // The arguments are value, width and most decimals. 12.345 fills six places exactly, and a
    // minus sign costs one decimal.
    EXPECT_EQ(con_count_decimals(12.345, 6, 5), 3);
    EXPECT_EQ(con_count_decimals(-12.345, 6, 5), 2);
    EXPECT_EQ(con_count_decimals(0.001, 6, 2), 2);
    // With three decimals this would round to 100.000, seven places, so the carry leaves two. The
    // point needs a place as well, which is why 12345 fits in six and 123456 does not.
    EXPECT_EQ(con_count_decimals(99.9996, 6, 5), 2);
    EXPECT_EQ(con_count_decimals(12345, 6, 5), 0);
    EXPECT_EQ(con_count_decimals(123456, 6, 5), std::nullopt);
    EXPECT_EQ(con_count_decimals(99999.6, 6, 5), std::nullopt);
}

TEST(NumberFormat, ABoundAboveHoldsAtTheDigitsShown) {
    const auto fixed = [](double value) {
        return con_format_real(value, {.width = 5, .decimals = 4});
    };
    const auto exponent = [](double value) {
        return con_format_real(value, {.width = 9, .decimals = 9, .negative_exponents = true});
    };
    const struct {
        double value;
        // The reference binds to a std::function made from the lambda. Initializing the array with
        // braces keeps that temporary alive as long as the array; a constructor taking the
        // reference would not.
        const std::function<std::string(double)>& format;
        std::string bound;
    } rows[] = {
        {.000231, fixed, ".0003"},
        {.0002, fixed, ".0003"},
        {.00028, fixed, ".0003"},
        {1e-12, fixed, ".0001"},
        {.4315, fixed, ".4316"},
        {.99999, fixed, "1.000"},
        {1, fixed, "1.001"},
        {1.62836e-23, exponent, ".1629E-22"},
        {1.62844e-23, exponent, ".1629E-22"},
    };
    // The text shown must lie above the value, not merely round it. .000231 rounds to .0002, which
    // is too low, so the last digit goes up by one; .00028 rounds to .0003 and is left alone. For
    // 1 the last digit shown is the third decimal, hence 1.001.
    for (const auto& row : rows) {
        EXPECT_EQ(con_format_bound_above(row.value, row.format), row.bound) << row.value;
    }
}

}  // namespace
}  // namespace zem
