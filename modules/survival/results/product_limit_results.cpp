/*
 * Computes the product-limit estimate once and runs the results screen on it. The menu entries
 * hold a reference to that estimate and build their sheet or plot when chosen. Case names are read
 * from the current data file each time the estimates are shown, and their absence makes the sheet
 * fall back on case numbers.
 */
#include "modules/survival/results/product_limit_results.hpp"

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/file_unit.hpp"
#include "modules/survival/life_table/results/results_screen.hpp"
#include "modules/survival/results/paging.hpp"
#include "modules/survival/results/product_limit_pages.hpp"

namespace zem::survival {
namespace {

constexpr std::size_t ROWS_PER_PAGE = 500;
constexpr int LONGEST_CASE_NAME = 20;

/// The name of every row, all of one length; none when the file has no names. A name that cannot be
/// read is blank.
std::vector<std::string> sur_read_case_names(const ProductLimit& estimate) {
    const DataFile& file = dat_current_file();
    const int length = file.description().case_name_length;
    // The empty result tells `product_limit_sheet` to label the rows with case numbers. Lengths
    // outside 1 to 20 are treated as no names at all.
    if (length < 1 || length > LONGEST_CASE_NAME) return {};

    std::vector<std::string> names;
    bool failed = false;
    for (const ProductLimitRow& row : estimate.rows) {
        const std::optional<std::string> name = file.case_name(row.observation.case_number);
        // A failure does not end the loop: the sheet finds names by row index, so a row left out
        // would shift the names after it. The error is reported once, after the loop, however many
        // names failed.
        failed = failed || !name;
        names.push_back(padded(name.value_or(""), length));
    }
    if (failed) dat_report_read_error();
    return names;
}

Menu results_menu(const ProductLimit& estimate) {
    const auto show_estimates = [&estimate] {
        // Names are read for the whole estimate before the first page appears, not page by page.
        show_in_pages(product_limit_sheet(estimate, sur_read_case_names(estimate)), ROWS_PER_PAGE);
    };
    const auto show_percentiles = [&estimate] {
        out_show_results_sheet(percentile_sheet(estimate.percentiles));
    };
    const auto plot = [&estimate](CurveScale scale) {
        // The scale is captured by value because the parameter is gone by the time the menu runs
        // the action. The estimate is captured by reference and must outlive the menu.
        return [&estimate, scale] { show_plot(product_limit_plot(estimate, scale)); };
    };
    return {
        .row = 11,
        .column = 6,
        .items = {
            {"p - Product-limit survival analysis", show_estimates},
            {"s - percentiles of Survivorship function", show_percentiles},
            {},
            {"Plots:"},
            {},
            {"1 - Graph of survival times vs. cum. proportion surviving", plot(CurveScale::linear)},
            {"2 - Graph of log-survival times vs. cum. proportion surviving",
             plot(CurveScale::log_time)},
            {"3 - Graph of log-survival vs. log cumulative proportion surviving",
             plot(CurveScale::log_time_and_survival)},
        }};
}

}  // namespace

void sur_show_product_limit_results(const Sample& sample, const TimeSettings& times) {
    // This local owns the estimate that the menu's actions refer to, so it has to stay alive until
    // `run_results_screen` returns.
    const ProductLimit estimate = sur_compute_product_limit(sample.observations);
    run_results_screen({.summary = {.title = "Product-Limit (Kaplan-Meier) Analysis Results",
                                    .variables = describe_variables(times),
                                    .counts = count_censoring(sample.observations),
                                    .cases_before_weighting = sample.cases_before_weighting},
                        .tag = " [zem/pc: survival anal.]",
                        .menu = results_menu(estimate)});
}

}  // namespace zem::survival
