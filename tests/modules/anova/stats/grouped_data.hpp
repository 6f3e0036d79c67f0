/*
 * Turns rows of a CSV test table into grouped cases, and those into one Moments per cell, the form
 * the tests of the anova statistics start from. Code k of the factor becomes cell k - 1. A case
 * keeps its values in the order in which the variables were named, so later calls pick a variable
 * by its position.
 */
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "modules/anova/stats/homogeneity/sen_puri.hpp"
#include "modules/common/stats/moments.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::anova {

/// The cases of a data set that have a code, from 1, in the column `factor`.
inline std::vector<GroupedCase> grouped_cases(std::string_view data, std::string_view factor,
                                              std::initializer_list<std::string_view> variables) {
    const test::CsvTable table(data);
    std::vector<GroupedCase> cases;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        const auto code = table.at(row, factor);
        if (!code) continue;
        cases.push_back({.cell = static_cast<int>(*code) - 1});
        for (const auto name : variables)
            cases.back().values.push_back(*table.at(row, name));
    }
    return cases;
}

inline std::vector<GroupedCase> prestige_cases() {
    return grouped_cases("anova/comparisons_prestige", "TYPE", {"PRESTIGE", "EDUC", "WOMEN"});
}

inline std::vector<Moments> moments_by_cell(const std::vector<GroupedCase>& cases) {
    // The first case sets the number of variables, so there must be at least one case.
    const Moments empty(static_cast<int>(cases.front().values.size()));
    std::vector<Moments> cells;
    for (const GroupedCase& one : cases) {
        // A cell number that is passed over stays as an empty Moments: cell 4 after cells 0 to 2
        // gives five entries, with entry 3 empty.
        if (one.cell >= std::ssize(cells)) cells.resize(one.cell + 1, empty);
        cells[one.cell].add(one.values);
    }
    return cells;
}

}  // namespace zem::anova
