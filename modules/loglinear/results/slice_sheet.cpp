/*
 * Turns one slice of a table into the call that shows it as a results sheet. The titles name the
 * factors and the fixed levels, the columns follow the column factor if there is one, and each row
 * carries its values and, where it has several, its total. The columns and the cells of a row are
 * built by separate functions, which must keep the same order.
 */
#include "modules/loglinear/results/slice_sheet.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::loglinear {
namespace {

constexpr std::string_view TOTAL = "  Total  ";

/// A title line of this length takes no further factor.
constexpr std::size_t FULL_TITLE = 50;

// No text comes back for a factor without a variable behind it, or for a code that has none; the
// callers then fall back on a number.
std::optional<std::string> text_value_of(const Factor& factor, std::size_t level) {
    if (factor.variable == 0) return std::nullopt;
    const auto text = code_text_value(dat_variable(factor.variable), factor.codes[level]);
    return text ? std::optional(std::string(trim(*text))) : std::nullopt;
}

// Falls back on the code itself, whereas titles_of falls back on the position of the level,
// counted from 1.
std::string level_label(const Factor& factor, std::size_t level) {
    return text_value_of(factor, level).value_or(std::to_string(factor.codes[level]));
}

std::array<std::string, 3> titles_of(const Slice& slice, std::span<const Factor> factors,
                                     const SliceStyle& style) {
    std::array<std::string, 3> titles{style.title + factors[slice.row_factor].label};
    if (slice.column_factor) titles[0] += " by " + factors[*slice.column_factor].label;
    if (!slice.within.empty()) titles[0] += ' ' + std::string(style.within_word);
    std::size_t line = 0;
    for (const FactorLevel& fixed : slice.within) {
        const Factor& factor = factors[fixed.factor];
        // The length is tested before a factor is added, so a line of 49 characters still takes
        // one more and passes 50. The third line takes all that is left, whatever its length.
        if (titles[line].size() >= FULL_TITLE && line + 1 < titles.size()) ++line;
        titles[line] +=
            right_justified(factor.label, SHORT_NAME_LENGTH) + ':' +
            text_value_of(factor, fixed.level).value_or(std::to_string(fixed.level + 1)) + ' ';
    }
    return titles;
}

// A single fraction anywhere in the slice makes this false, and so does a NaN, which equals
// nothing. A slice without values counts as whole.
bool has_only_whole_numbers(const Slice& slice) {
    return std::ranges::all_of(slice.values, [](const std::vector<double>& row) {
        return std::ranges::all_of(row, [](double value) { return value == std::trunc(value); });
    });
}

std::vector<SheetColumn> columns_of(const Slice& slice, std::span<const Factor> factors,
                                    bool whole_numbers) {
    std::vector<SheetColumn> columns;
    const auto add = [&](std::string_view title) {
        columns.push_back({.lower_title = std::string(title), .whole_numbers = whole_numbers});
    };
    // Without a column factor there is one column of values and no total, which would only repeat
    // it.
    if (!slice.column_factor) {
        add("Freqncs.");
        return columns;
    }
    const Factor& factor = factors[*slice.column_factor];
    for (std::size_t level = 0; level < factor.codes.size(); ++level) {
        add(level_label(factor, level));
        columns.back().upper_title = factor.label;
    }
    // The untitled column is for the rule that row_of puts between the values and the total.
    add("");
    add(TOTAL);
    return columns;
}

SheetRow row_of(std::string label, const std::vector<double>& values, double total) {
    SheetRow row{.label = std::move(label), .cells = {values.begin(), values.end()}};
    // Two values a and b become the cells a, b, rule, total, under two level columns, the untitled
    // one and the total.
    if (values.size() > 1) row.cells.insert(row.cells.end(), {Mark::rule, total});
    return row;
}

}  // namespace

ResultsSheetCall slice_sheet(const Slice& slice, std::span<const Factor> factors,
                             const SliceStyle& style) {
    const Factor& row_factor = factors[slice.row_factor];
    // One answer serves all columns, so they are formatted alike. Forms other than counts are
    // never marked as whole, even if their values happen to be.
    const bool whole_numbers = style.form == CellForm::counts && has_only_whole_numbers(slice);
    ResultsSheetCall sheet{.titles = titles_of(slice, factors, style),
                           .label_heading = {"", "", row_factor.label},
                           .columns = columns_of(slice, factors, whole_numbers)};
    // Needs a code of the row factor and an entry in row_totals for every row of values, as all
    // three are indexed by the same level.
    for (std::size_t level = 0; level < slice.values.size(); ++level) {
        sheet.rows.push_back(
            row_of(level_label(row_factor, level), slice.values[level], slice.row_totals[level]));
    }
    // The column totals pass through row_of like any other row, so the grand total lands in the
    // total column, or is left out when there is only one column.
    sheet.rows.push_back(row_of(std::string(TOTAL), slice.column_totals, slice.total));
    return sheet;
}

}  // namespace zem::loglinear
