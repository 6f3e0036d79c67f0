/*
 * Turns a computed life table into a sheet with 17 columns and one labelled row per interval.
 * Headings and cells come from two separate lists that are matched by position alone. The table's
 * columns may be shorter than its list of intervals, and value_at fills such gaps with empty
 * values, so that each row still has its full set of cells.
 */
#include "modules/survival/life_table/results/life_table_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/text/number_format.hpp"
#include "modules/survival/life_table/results/interval_rows.hpp"

namespace zem::survival {
namespace {

// A column added, removed or moved here needs the same change in life_table_cells, or the values
// after it stand under the wrong headings.
std::vector<SheetColumn> life_table_columns() {
    return {
        {"Interval", "Start   "}, {" Mid    ", "Point   "}, {"Interval", "Width   "},
        {"Number  ", "Entering"}, {"Number  ", "Withdrwn"}, {"Number  ", "Exposed "},
        {"Number  ", "Dying   "}, {"Proportn", "Dead    "}, {"Proportn", "Survivng"},
        {"Cum.Prop", "Survivng"}, {"Problty ", "Density "}, {"Hazard  ", "Rate    "},
        {"Std.Err.", "Cum.Surv"}, {"Std.Err.", "Prob.Den"}, {"Std.Err.", "Haz.Rate"},
        {"Median  ", "Life Exp"}, {"Std.Err.", "Life Exp"},
    };
}

// The index `i` must be below the number of intervals, as it is used unchecked there. Proportions,
// rates and medians may end earlier: with 10 intervals and 9 rates, row 9 has empty density and
// hazard cells.
std::vector<SheetCell> life_table_cells(const LifeTable& table, std::size_t i) {
    const LifeTableInterval& interval = table.intervals[i];
    return {
        interval.lower_limit,
        interval.midpoint,
        interval.width,
        interval.entering,
        interval.withdrawn,
        value_at(table.proportions, i, &IntervalProportions::exposed),
        interval.dying,
        value_at(table.proportions, i, &IntervalProportions::dying),
        value_at(table.proportions, i, &IntervalProportions::surviving),
        value_at(table.proportions, i, &IntervalProportions::cumulative),
        value_at(table.rates, i, &IntervalRates::density),
        value_at(table.rates, i, &IntervalRates::hazard),
        value_at(table.proportions, i, &IntervalProportions::cumulative_error),
        value_at(table.rates, i, &IntervalRates::density_error),
        value_at(table.rates, i, &IntervalRates::hazard_error),
        value_at(table.medians, i, &MedianLifetime::time),
        value_at(table.medians, i, &MedianLifetime::standard_error),
    };
}

}  // namespace

ResultsSheetCall life_table_sheet(const LifeTable& table) {
    const std::string log_likelihood =
        con_format_real_auto(table.log_likelihood, {.width = 12, .left_justified = true});
    ResultsSheetCall sheet{.titles = {"Life Table", "Log-Likelihood for data: " + log_likelihood},
                           .columns = life_table_columns(),
                           .cell_width = RATE_CELL_WIDTH};
    // One median marked as lying beyond the table is enough to bring in the note.
    if (std::ranges::any_of(table.medians, &MedianLifetime::beyond_table)) {
        sheet.titles[2] = "Note: A median with Std.Err. 0 is only a lower bound";
    }
    for (std::size_t i = 0; i < table.intervals.size(); ++i) {
        sheet.rows.push_back({interval_label(i), life_table_cells(table, i)});
    }
    return sheet;
}

}  // namespace zem::survival
