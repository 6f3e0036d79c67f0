/*
 * Turns the results of a fit into the sheets that the menu shows. Names are looked up once by
 * variable_names and then matched to the figures purely by position, so predictors, labels and
 * estimates must keep one order throughout. Columns that depend on the model or on a test are
 * added together with their cells, which keeps each row as long as the column list. The functions
 * only build sheets; showing them and attaching graphs is left to the caller.
 */
#include "modules/survival_regression/results/tables.hpp"

#include "framework/data/cases/current_file.hpp"
#include "modules/common/results/matrix_sheet.hpp"
#include "modules/common/results/p_level_column.hpp"

namespace zem::regression {
namespace {

// The order must be that of the parameters in the fit. With two predictors and a model that has
// both extras, labels 0 and 1 are the predictors, 2 is the constant and 3 is sigma.
std::vector<std::string> parameter_labels(RegressionModel model, const VariableNames& names) {
    std::vector<std::string> labels = names.predictors;
    if (has_constant(model)) labels.emplace_back("Constant");
    if (has_sigma(model)) labels.emplace_back("Sigma");
    return labels;
}

// The cells follow the order of the columns in means_table.
SheetRow summary_row(const std::string& name, const VariableSummary& summary) {
    return {name, {summary.mean, summary.standard_deviation, summary.minimum, summary.maximum}};
}

}  // namespace

VariableNames variable_names(const Settings& settings) {
    const survival::TimeSettings& times = settings.times;
    // Dates are tested first because the time is then a computed number of days with no single
    // variable to name. Otherwise the list of time variables must not be empty, since front() is
    // undefined on an empty vector.
    VariableNames names{.time = times.from_dates() ? "No.days"
                                                   : dat_variable(times.variables.front()).name};
    for (const int variable : settings.regression.predictors) {
        names.predictors.push_back(dat_variable(variable).name);
    }
    return names;
}

ResultsSheetCall means_table(const Sample& sample, const VariableNames& names) {
    ResultsSheetCall table{
        .titles = {"Means and Standard Deviations"},
        .columns = {{"", "mean"}, {"", "st. dev."}, {"", "minimum"}, {"", "maximum"}}};
    // Runs over the sample but indexes the names, so the names must come from the same predictors
    // in the same order.
    for (std::size_t j = 0; j < sample.predictors.size(); ++j) {
        table.rows.push_back(summary_row(names.predictors[j], sample.predictors[j]));
    }
    table.rows.push_back(summary_row(names.time, sample.time));
    return table;
}

ResultsSheetCall parameter_table(const RegressionResult& result, const VariableNames& names) {
    // A small figure beside a large one keeps four significant digits: .009650, not .00965.
    constexpr int DIGITS = 4;
    ResultsSheetCall table{
        .titles = {"Parameter Estimates"},
        .columns = {{.lower_title = "Beta", .least_digits = DIGITS},
                    {.upper_title = "Standard", .lower_title = "Error", .least_digits = DIGITS},
                    {.lower_title = "t-value", .least_digits = DIGITS}}};
    // The exponent column belongs to the Cox model alone. This flag governs both the column and
    // its cell, which must be added or left out together.
    const bool with_exponent = result.model == RegressionModel::cox;
    if (with_exponent)
        table.columns.push_back(
            {.upper_title = "exponent", .lower_title = "beta", .least_digits = DIGITS});
    const std::vector<std::string> labels = parameter_labels(result.model, names);
    for (const ParameterEstimate& estimate : parameter_estimates(result.fit)) {
        // The number of rows so far is the index of the next label: the first estimate finds an
        // empty table and takes label 0. The label must be read before the row is added.
        SheetRow row{labels[table.rows.size()],
                     {estimate.beta, estimate.standard_error, estimate.t_value}};
        if (with_exponent) row.cells.emplace_back(estimate.exponent);
        table.rows.push_back(row);
    }
    return table;
}

ResultsSheetCall covariance_table(const RegressionResult& result, const VariableNames& names) {
    // The same labels serve rows and columns, so their number must equal the order of the
    // covariance matrix.
    const std::vector<std::string> labels = parameter_labels(result.model, names);
    ResultsSheetCall table = dsc_matrix_sheet({.titles = {"Parameter Variance/Covariance Matrix"},
                                               .row_labels = labels,
                                               .column_titles = labels},
                                              result.fit.covariance.dense());
    // The entries of a column share their decimals but differ by powers of ten.
    table.cell_width = 11;
    return table;
}

ResultsSheetCall strata_table(const StrataComparison& comparison) {
    ResultsSheetCall table{.titles = {"Comparison of Stratified Analysis (within groups)",
                                      "and Analysis Collapsed across Groups"},
                           .columns = {{"L-Liklhd", "by grps"}, {"L-Liklhd", "all grps"}},
                           .rows = {{.cells = {comparison.by_groups, comparison.all_groups}}}};
    // With a test the table grows from two columns to five, and its single row gets three more
    // cells in the same order: chi-square, df and p.
    if (const auto& test = comparison.test) {
        table.columns.insert(table.columns.end(), {{"", "Chi-Sqr."},
                                                   {.lower_title = "df", .whole_numbers = true},
                                                   p_level_column("", "p")});
        table.rows.front().cells.insert(table.rows.front().cells.end(),
                                        {test->chi_square, test->df, test->p});
    } else {
        // Without a test the two log-likelihoods still appear, and a third title line gives the
        // reason for the missing columns.
        table.titles[2] = "No test: strata and pooled fit differ in risk sets";
        // The two columns share the width of the titles.
        table.least_column_width = 20;
    }
    return table;
}

}  // namespace zem::regression
