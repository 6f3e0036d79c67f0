#include "framework/output/sheet/sheet_texts.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zem {
namespace {

using Texts = std::vector<std::string>;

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

TEST(SheetTexts, AColumnSharesTheDecimalsThatItsLargestLeaves) {
    EXPECT_EQ(texts_of({0.5, 1.0, 0.0}), (Texts{".500000", "1.000000", "0.000000"}));
    EXPECT_EQ(texts_of({123.45678, 0.25}), (Texts{"123.4568", ".2500"}));
    EXPECT_EQ(texts_of({-123.45678, 200.0}), (Texts{"-123.457", "200.000"}));
    EXPECT_EQ(texts_of({9.9999999, 1.0}), (Texts{"10.00000", "1.00000"}));
    EXPECT_EQ(texts_of({123456789.0, 1.5}), (Texts{"123457E3", "1.500000"}));
    EXPECT_EQ(texts_of({3.14159, 50.0}, {.decimals = 2}), (Texts{"3.14", "50.00"}));
}

TEST(SheetTexts, RoundsOnlyOnce) {
    EXPECT_EQ(texts_of({0.12345649}), Texts{".123456"});
}

TEST(SheetTexts, ASmallFigureNeverReadsAsZero) {
    EXPECT_EQ(texts_of({0.5, 1.234e-9, -4.5e-12, 2.5e-200}),
              (Texts{".500000", ".1234E-8", "-.45E-11", ".25E-199"}));
    EXPECT_EQ(texts_of({123456.0, 0.004}), (Texts{"123456.0", ".0040000"}));
    EXPECT_EQ(texts_of({0.25, 0}, {.whole_numbers = true}), (Texts{".2500000", "0"}));
}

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
            for (const double mantissa : {1.0, -1.0, 4.44449, 9.9999999, -9.96, 5.5}) {
                const double value = mantissa * std::pow(10.0, power);
                ResultsSheetCall sheet = sheet_of({value});
                sheet.cell_width = width;
                for (const std::string& text : {out_sheet_texts(sheet).columns[0].cells[0],
                                                *out_expanded_cell_text(sheet, 0, 0, width)}) {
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
