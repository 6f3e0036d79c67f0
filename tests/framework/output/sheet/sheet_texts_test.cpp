/*
 * Checks the texts that out_sheet_texts makes of the cells in a results sheet. sheet_of builds a
 * one-column sheet, texts_of returns the texts of that column, and most tests compare them with
 * literal strings. Where many sizes and widths are tried, the text is parsed back instead and held
 * against the number it came from. The expected strings depend on the default cell width, so a
 * test that needs another width sets it on the sheet before the call.
 */
#include "framework/output/sheet/sheet_texts.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <set>

namespace zem {
namespace {

using Texts = std::vector<std::string>;

// Each cell becomes a row of its own, so all the cells share one column and its settings.
ResultsSheetCall sheet_of(const std::vector<SheetCell>& cells, SheetColumn column = {}) {
    ResultsSheetCall sheet{.columns = {column}};
    for (const SheetCell& cell : cells) {
        sheet.rows.push_back({.cells = {cell}});
    }
    return sheet;
}

Texts texts_of(const std::vector<SheetCell>& cells, SheetColumn column = {}) {
    return out_sheet_texts(sheet_of(cells, column)).columns[0].cells;
}

// The texts are fitted into eight characters. 1.000000 leaves room for six decimals, 123.4568 for
// four, and the minus of -123.457 costs one more. 9.9999999 counts as the 10 that it rounds to,
// which leaves five. A fraction drops the zero before its point, while zero itself keeps it.
TEST(SheetTexts, AColumnSharesTheDecimalsThatItsLargestLeaves) {
    EXPECT_EQ(texts_of({0.5, 1.0, 0.0}), (Texts{".500000", "1.000000", "0.000000"}));
    EXPECT_EQ(texts_of({123.45678, 0.25}), (Texts{"123.4568", ".2500"}));
    EXPECT_EQ(texts_of({-123.45678, 200.0}), (Texts{"-123.457", "200.000"}));
    EXPECT_EQ(texts_of({9.9999999, 1.0}), (Texts{"10.00000", "1.00000"}));
    // Nine digits do not fit, so the large figure is given in thousands, and 1.5 beside it keeps
    // six decimals.
    EXPECT_EQ(texts_of({123456789.0, 1.5}), (Texts{"123457E3", "1.500000"}));
    EXPECT_EQ(texts_of({3.14159, 50.0}, {.decimals = 2}), (Texts{"3.14", "50.00"}));
}

/// Within half a unit of the value's fourth significant digit.
testing::AssertionResult reads_as(const std::string& text, double value) {
    // For 0.0567 the logarithm is about -1.25 and its floor -2, so the unit is 1E-5 and the text
    // may be off by 5E-6. The small factor in the comparison absorbs floating-point error.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 3);
    const double error = std::abs(std::stod(text) - value);
    if (error <= unit / 2 * (1 + 1e-9)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << text << "\" for " << value;
}

// survival::ovarian$futime, times 1E-9.
const std::vector<SheetCell> OVARIAN_TIMES = {
    59e-9,  115e-9, 156e-9, 268e-9,  329e-9,  353e-9,  365e-9,  377e-9, 421e-9,
    431e-9, 448e-9, 464e-9, 475e-9,  477e-9,  563e-9,  638e-9,  744e-9, 769e-9,
    770e-9, 803e-9, 855e-9, 1040e-9, 1106e-9, 1129e-9, 1206e-9, 1227e-9};

// 123456.7 leaves one decimal, with which 0.0567 would read as .1. A figure that would lose digits
// like this gets more decimals than its column shares, or an exponent as in .163E-5.
TEST(SheetTexts, ASmallFigureBesideALargeOneKeepsFourDigits) {
    const std::vector<std::vector<SheetCell>> columns = {
        {123456.7, 0.0567, 0.0149}, {2034.3, 0.0149}, {0.5, 1.63e-6}, OVARIAN_TIMES};
    for (const int width : {8, 10, 12}) {
        for (const std::vector<SheetCell>& cells : columns) {
            ResultsSheetCall sheet = sheet_of(cells);
            sheet.cell_width = width;
            const Texts texts = out_sheet_texts(sheet).columns[0].cells;
            for (std::size_t row = 0; row < cells.size(); ++row) {
                EXPECT_TRUE(reads_as(texts[row], *cells[row].number())) << width;
            }
        }
    }
    EXPECT_EQ(texts_of(columns[0]), (Texts{"123456.7", ".05670", ".01490"}));
    EXPECT_EQ(texts_of(columns[1]), (Texts{"2034.300", ".01490"}));
    EXPECT_EQ(texts_of(columns[2]), (Texts{".500000", ".163E-5"}));
}

// The points stay in line where no digit is lost, and an exact figure needs no more digits.
TEST(SheetTexts, FiguresThatTheSharedDecimalsShowWellKeepThem) {
    EXPECT_EQ(texts_of({1234.5, 0.25, 2}), (Texts{"1234.500", ".250", "2.000"}));
    // Three decimals would cut 0.12345 to three digits and -0.0005 to one at most, so both go on
    // to four significant digits.
    EXPECT_EQ(texts_of({1234.5, 0.12345, -0.0005}), (Texts{"1234.500", ".1235", "-.0005000"}));
    EXPECT_EQ(texts_of({0.12344, 0.12345}), (Texts{".123440", ".123450"}));
}

TEST(SheetTexts, AColumnMayAskForMoreSignificantDigits) {
    const SheetColumn four{.least_digits = 4};
    // Four shared decimals show 0.0234 exactly, but with only three significant digits.
    // least_digits asks for a fourth even so, hence .02340; .9377 has four already.
    EXPECT_EQ(texts_of({123.4567, 0.0234, 0.93774, 2}, four),
              (Texts{"123.4567", ".02340", ".9377", "2.0000"}));
    EXPECT_EQ(texts_of({1234.567, 0.023402}, {.least_digits = 5}), (Texts{"1234.567", ".023402"}));
}

TEST(SheetTexts, RoundsOnlyOnce) {
    // Rounding to seven digits first would give .1234565, and from there .123457.
    EXPECT_EQ(texts_of({0.12345649}), Texts{".123456"});
}

TEST(SheetTexts, ASmallFigureNeverReadsAsZero) {
    EXPECT_EQ(texts_of({0.5, 1.234e-9, -4.5e-12, 2.5e-200}),
              (Texts{".500000", ".1234E-8", "-.45E-11", ".25E-199"}));
    EXPECT_EQ(texts_of({123456.0, 0.004}), (Texts{"123456.0", ".004000"}));
    // A column of whole numbers still shows a fraction with its decimals instead of rounding it to
    // 0.
    EXPECT_EQ(texts_of({0.25, 0}, {.whole_numbers = true}), (Texts{".2500000", "0"}));
}

TEST(SheetTexts, KaplanMeierTimesInAVerySmallUnitStayApart) {
    const Texts texts = texts_of(OVARIAN_TIMES);
    // A set drops duplicates, so equal sizes mean that no two times share a text. With six plain
    // decimals, all 26 would read as .000000 or .000001.
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), texts.size());
    EXPECT_EQ(texts[14], ".563E-6");
    EXPECT_EQ(texts[25], ".1227E-5");
}

// The large count has 11 digits, more than the usual eight characters: the column widens to 13 and
// no exponent is used.
TEST(SheetTexts, CountsKeepAllTheirDigits) {
    const TextColumn column =
        out_sheet_texts(sheet_of({12345678901, 7, 2.6}, {.whole_numbers = true})).columns[0];
    EXPECT_EQ(column.cells, (Texts{"12345678901", "7", "3"}));
    EXPECT_EQ(column.width, 13);
}

TEST(SheetTexts, WhatWasNotComputedIsAMark) {
    EXPECT_THAT(texts_of({std::nullopt, std::optional<double>(), std::nan(""),
                          std::numeric_limits<double>::infinity()}),
                testing::Each("   --   "));
    EXPECT_EQ(texts_of({SheetCell(), Mark::dots}), (Texts{"        ", "........"}));
}

TEST(SheetTexts, WideCellsShowSevenOrFourteenDigits) {
    // 33.33333 has seven digits although 16 characters would hold more; double precision raises
    // that to 14.
    ResultsSheetCall sheet = sheet_of({100.0 / 3});
    sheet.cell_width = 16;
    EXPECT_EQ(out_sheet_texts(sheet).columns[0].cells[0], "33.33333");
    sheet.double_precision = true;
    EXPECT_EQ(out_sheet_texts(sheet).columns[0].cells[0], "33.333333333333");
}

// Whatever the size, the sign and the width, the text is the value to its last digit.
TEST(SheetTexts, EveryFigureReadsBackAsItsValue) {
    for (const int width : {4, 6, 8, 16, 22}) {
        for (int power = -120; power <= 120; ++power) {
            // 9.9999999 and -9.96 can round up into the next power of ten, which changes the
            // number of digits before the point.
            for (const double mantissa : {1.0, -1.0, 4.44449, 9.9999999, -9.96, 5.5}) {
                const double value = mantissa * std::pow(10.0, power);
                ResultsSheetCall sheet = sheet_of({value});
                sheet.cell_width = width;
                for (const std::string& text : {out_sheet_texts(sheet).columns[0].cells[0],
                                                *out_expanded_cell_text(sheet, 0, 0, width)}) {
                    // The last digit's unit is worked out from the text. In .163E-5 the letter is
                    // at 4 and the point at 0, which gives three decimals and a unit of 1E-8.
                    // Without a point, as in 123457E3, the position before the letter stands in,
                    // giving no decimals and a unit of 1000.
                    const std::size_t letter = std::min(text.find('E'), text.size());
                    const std::size_t point = std::min(text.find('.'), letter - 1);
                    const int exponent = letter < text.size() ? stoi(text.substr(letter + 1)) : 0;
                    const double unit = std::pow(10.0, exponent - int(letter - 1 - point));
                    const double slack = 1e-13 * std::abs(value);
                    ASSERT_NEAR(std::stod(text), value, unit / 2 + slack) << text << " " << width;
                    ASSERT_NE(std::stod(text), 0) << value;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zem
