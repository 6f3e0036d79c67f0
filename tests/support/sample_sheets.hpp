/*
 * Builds result sheets for tests: one of a chosen size whose figures tell their own place, and one
 * small fixed sheet with two-line headings, fractions that need rounding and an empty cell.
 */
#pragma once

#include <string>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem::test {

/// Rows "r1", "r2" ... and columns "c1", "c2" ...; row 12 holds 1203 in column 3.
inline ResultsSheetCall numbered_sheet(int rows, int columns) {
    ResultsSheetCall sheet{.titles = {"Numbers"}, .label_heading = {"Row"}};
    for (int column = 1; column <= columns; ++column) {
        sheet.columns.push_back(
            {.lower_title = "c" + std::to_string(column), .whole_numbers = true});
    }
    for (int row = 1; row <= rows; ++row) {
        sheet.rows.push_back({.label = "r" + std::to_string(row)});
        for (int column = 1; column <= columns; ++column) {
            // No two cells are alike up to 100 columns: row 1 then ends at 200 and row 2 starts at
            // 201.
            sheet.rows.back().cells.emplace_back(100 * row + column);
        }
    }
    return sheet;
}

inline ResultsSheetCall survival_sheet() {
    return {.titles = {"Product-limit analysis", "Censored cases are marked with +"},
            .label_heading = {"Case", "Number"},
            .columns = {{"", " Time   "}, {"Cumulatv", "Survival"}},
            .rows = {{"     3", {1234.5, 2.0 / 3}}, {"     1+", {1.0 / 3, std::nullopt}}}};
}

}  // namespace zem::test
