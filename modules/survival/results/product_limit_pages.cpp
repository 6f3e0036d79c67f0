/*
 * Lays out a product-limit estimate as a sheet of its rows, a sheet of percentiles and a plot on
 * one of three scales. The scale decides the captions, the points taken from the curve and the
 * range each axis may cover, so these have to agree. In the sheet of rows, the presence of case
 * names decides both the row labels and the number of columns.
 */
#include "modules/survival/results/product_limit_pages.hpp"

#include <utility>

#include "framework/output/plots/xy_plots.hpp"
#include "modules/survival/results/labels.hpp"

namespace zem::survival {
namespace {

GraphTexts plot_texts(CurveScale scale) {
    if (scale == CurveScale::linear) {
        return {{"Survivorship Function"}, "Survival Time", "Proportion Surviving"};
    }
    if (scale == CurveScale::log_time) {
        return {
            {"Log Survival vs. Proportion Surviving"}, "Log Survival Time", "Proportion Surviving"};
    }
    return {
        {"Log Survival vs. Log Prop. Surviving"}, "Log Survival Time", "Log Proportion Surviving"};
}

std::vector<SheetCell> estimate_cells(const ProductLimitRow& row, bool with_case_number) {
    std::vector<SheetCell> cells;
    if (with_case_number) cells.emplace_back(row.observation.case_number);
    cells.emplace_back(row.observation.time);
    // A row without a step has no estimate of its own, so both cells are left empty and the row
    // keeps its full number of cells.
    cells.emplace_back(row.step ? std::optional(row.step->survival) : std::nullopt);
    cells.emplace_back(row.step ? std::optional(row.step->standard_error) : std::nullopt);
    return cells;
}

}  // namespace

ResultsSheetCall product_limit_sheet(const ProductLimit& estimate,
                                     std::span<const std::string> case_names) {
    const bool named = !case_names.empty();
    ResultsSheetCall sheet{
        .titles = {"Kaplan-Meier (Product-limit) analysis", CENSORING_NOTE},
        .label_heading = {"", "Case", named ? "Name" : "Number"},
        .columns = {{"", " Time   "}, {"Cumulatv", "Survival"}, {"Standard", " Error  "}},
        .most_visible_columns = 4};
    // When the label holds the name, the case number moves to a column of its own. It goes in
    // front because `estimate_cells` puts that number first when `named` is true; the two must
    // change together.
    if (named) {
        sheet.columns.insert(
            sheet.columns.begin(),
            {.upper_title = "Case    ", .lower_title = "Number  ", .whole_numbers = true});
    }
    // `case_names` is indexed by row, so unless it is empty it needs a name for each row of the
    // estimate.
    for (std::size_t i = 0; i < estimate.rows.size(); ++i) {
        const Observation& observation = estimate.rows[i].observation;
        const std::string name = named ? case_names[i] : count_text(observation.case_number, 6);
        sheet.rows.push_back(
            {name + (observation.censored ? "+" : " "), estimate_cells(estimate.rows[i], named)});
    }
    return sheet;
}

ResultsSheetCall percentile_sheet(const SurvivalPercentiles& percentiles) {
    return {.titles = {"Percentiles of ", "the Survival Curve"},
            .label_heading = {"", "", "Percentl"},
            .columns = {{"Survival", " Time   "}},
            .rows = {
                {"75'th percentile (upper quartile)", {percentiles.at_75}},
                {"50'th percentile (median) ", {percentiles.at_50}},
                {"25'th percentile (lower quartile)", {percentiles.at_25}},
            }};
}

GraphRecord product_limit_plot(const ProductLimit& estimate, CurveScale scale) {
    const ProductLimitCurve curve = product_limit_curve(estimate, scale);
    std::vector<GraphPoint> points;
    for (const CurvePoint& point : curve.points) {
        points.push_back({point.x, point.y});
    }
    // A time is never below 0, but its logarithm can be, as for a time of 0.5, so a logarithmic x
    // axis is not bounded. A proportion is at most 1, so its logarithm is at most 0.
    const PlotBounds bounds{
        .x = scale == CurveScale::linear ? NOT_NEGATIVE : PossibleValues{},
        .y = scale == CurveScale::log_time_and_survival ? NOT_POSITIVE : PROPORTIONS};
    GraphTexts texts = plot_texts(scale);
    // Zero has no logarithm, so such points cannot be drawn on a logarithmic scale. The second
    // title line tells the reader how many are absent.
    if (curve.left_out > 0) {
        texts.titles[1] = std::to_string(curve.left_out) + " point(s) at t = 0 or S = 0 left out";
    }
    return out_product_limit_plot(texts, std::move(points), bounds);
}

}  // namespace zem::survival
