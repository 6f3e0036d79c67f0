/*
 * Runs four tests of whether the groups vary alike, chosen through the one function at the end.
 * Each test checks first whether the problem fits its limits, then computes, and shows either one
 * sheet or one refusal. The univariate tests and Box M need only the cell moments, while Levene's
 * test and the rank test read the cases again. Box M and the rank test have the same kind of
 * outcome, and so share the handling of refusals and the chi-square table.
 */
#include "modules/anova/results/descriptive/homogeneity_tests.hpp"

#include <string>
#include <variant>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/descriptive/group_cases.hpp"
#include "modules/anova/results/descriptive/refusals.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/homogeneity/box_m.hpp"
#include "modules/anova/stats/homogeneity/levene.hpp"
#include "modules/anova/stats/homogeneity/limits.hpp"
#include "modules/anova/stats/homogeneity/sen_puri.hpp"
#include "modules/anova/stats/homogeneity/univariate.hpp"
#include "modules/common/results/p_level_column.hpp"

namespace zem::anova {
namespace {

SheetColumn df_column() {
    return {.lower_title = "  df    ", .whole_numbers = true};
}

void run_univariate_tests(const Analysis& analysis, std::span<const int> variables) {
    if (!univariate_homogeneity_fits(analysis.design().groups(),
                                     static_cast<int>(variables.size()))) {
        return refuse(TOO_MANY_GROUPS_AND_VARIABLES);
    }
    ResultsSheetCall sheet{.titles = {"TESTS OF HOMOGENEITY OF VARIANCES"},
                           .label_heading = {"Variable"},
                           .columns = {{"Hartley ", "F-max   "},
                                       {"Cochran ", "   C    "},
                                       {"Bartlett", "Chi-sqr "},
                                       df_column(),
                                       p_level_column("", "   p    ")}};
    for (const int variable : variables) {
        const VarianceHomogeneity test = univariate_homogeneity(analysis.table.cells(), variable);
        // One variable without degrees of freedom ends the whole test: the rows already made for
        // earlier variables are dropped and no sheet appears.
        if (test.df == 0) return refuse(TOO_FEW_GROUPS);
        sheet.rows.push_back(
            {variable_name(analysis, variable),
             {test.hartley_f_max, test.cochran_c, test.bartlett_chi_square, test.df, test.p}});
    }
    out_show_results_sheet(sheet);
}

// `tests` runs parallel to `variables`, the same index meaning the same variable, and must not be
// empty.
ResultsSheetCall levene_table(const Analysis& analysis, std::span<const int> variables,
                              std::span<const LeveneTest> tests) {
    // The tests have all been fed the same cases in the same cells, so the degrees of freedom of
    // the first can stand in the title for all of them.
    const LeveneResult first = tests.front().result();
    ResultsSheetCall sheet{
        .titles = {"Levene's Test for Homgeneity of Variances",
                   "(ANOVA on absolute within-cell deviation scores)",
                   "Degrees of freedom for all F's: " + std::to_string(first.effect_df) + "," +
                       std::to_string(first.error_df)},
        .label_heading = {"variable"},
        .columns = {{"   MS   ", " Effect "},
                    {"   MS   ", " Error  "},
                    {"", "   F    "},
                    p_level_column("", "p-level ")}};
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const LeveneResult test = tests[i].result();
        sheet.rows.push_back({variable_name(analysis, variables[i]),
                              {test.effect_mean_square, test.error_mean_square, test.f, test.p}});
    }
    return sheet;
}

void mnv_run_levene_test(const Analysis& analysis, std::span<const int> variables) {
    if (analysis.design().groups() > MAX_LEVENE_CELLS) return refuse(" TOO MANY GROUPS; ");
    std::vector<LeveneTest> tests;
    for (const int variable : variables) {
        // The cell moments from the first pass are handed over here, so the deviations from the
        // cell means can be taken while the cases go by.
        tests.emplace_back(analysis.table.cells(), variable);
    }
    // A single pass feeds the tests of all variables. The visitor returns true throughout, because
    // a test that saw only part of the cases would be wrong; for the same reason nothing is shown
    // when the pass is broken off.
    const bool read = read_cases_again(analysis, [&](const CellCase& c) {
        for (LeveneTest& test : tests) {
            test.add(c.cell, c.values, c.copies);
        }
        return true;
    });
    if (read) out_show_results_sheet(levene_table(analysis, variables, tests));
}

/// Null after the refusal has been shown.
const BoxM* accepted(const BoxMOutcome& outcome) {
    // The pointer returned points into `outcome`, so the caller must keep the outcome in a
    // variable for as long as the test is used.
    if (const auto* refusal = std::get_if<BoxMRefusal>(&outcome)) {
        refuse(*refusal == BoxMRefusal::singular ? " CANNOT INVERT COVARIANCE MATRICES; "
                                                 : TOO_FEW_GROUPS);
    }
    return std::get_if<BoxM>(&outcome);
}

/// The table names the variables, since the user chooses which of them take part.
ResultsSheetCall chi_square_table(const Analysis& analysis, std::string title,
                                  std::span<const int> variables, const BoxM& test) {
    std::vector<std::string> names;
    for (const int variable : variables) {
        names.push_back(variable_name(analysis, variable));
    }
    return {.titles = {std::move(title), "Variables: " + joined(names, ", ")},
            .columns = {{"", "Chi-Sqr."}, df_column(), p_level_column("", "p-level ")},
            .rows = {{"Result  ", {test.chi_square, test.df, test.p}}}};
}

void mnv_run_box_m_test(const Analysis& analysis, std::span<const int> variables) {
    // The limit depends on groups and variables together, so choosing fewer variables can make the
    // test possible.
    if (!box_m_fits(analysis.design().groups(), static_cast<int>(variables.size()))) {
        return refuse(TOO_MANY_GROUPS_AND_VARIABLES);
    }
    const BoxMOutcome outcome = mnv_compute_box_m(analysis.table.cells(), variables);
    const BoxM* test = accepted(outcome);
    if (!test) return;
    ResultsSheetCall sheet = chi_square_table(analysis, "Box M Test", variables, *test);
    std::vector<SheetCell>& cells = sheet.rows.front().cells;
    // The heading and the cell must both go in at the front. With only one of them, the values
    // would stand under the wrong titles; together they give Box M, chi-square, df and p.
    sheet.columns.insert(sheet.columns.begin(), {.lower_title = "Box M   "});
    cells.emplace(cells.begin(), test->m);
    out_show_results_sheet(sheet);
}

void run_rank_test(const Analysis& analysis, std::span<const int> variables) {
    const int count = static_cast<int>(variables.size());
    const std::int64_t case_total = analysis.table.cases();
    // Two limits with two messages: the first concerns the covariance matrix for this many
    // variables, the second also counts cases and groups. Both come before the cases are
    // collected, as this test holds all of them in memory.
    if (!covariance_matrix_fits(count)) return refuse(TOO_MANY_GROUPS_AND_VARIABLES);
    if (!mnv_check_box_m_space(case_total, analysis.design().groups(), count)) {
        return refuse(" TOO MANY GRPS/VARS, try Box M test; ");
    }
    // A group without a cell takes in every case, and the limit is the total count, so none is
    // left out. A case that counts several times is stored that many times.
    const auto cases = collect_cases(analysis, Group{}, case_total, [](const CellCase& c) {
        // The values are copied, since the collected cases are used after the reading has ended.
        // All variables of a case are kept, and `variables` picks from them in the computation.
        return GroupedCase{c.cell, {c.values.begin(), c.values.end()}};
    });
    if (!cases) return;
    const BoxMOutcome outcome = mnv_compute_sen_puri(*cases, variables);
    if (const BoxM* test = accepted(outcome)) {
        out_show_results_sheet(
            chi_square_table(analysis, "Sen & Puri's Nonparametric Test", variables, *test));
    }
}

}  // namespace

// `variables` holds indexes into the variables of the design and should name at least one, since
// Levene's table takes its title from the first test.
void mnv_test_variance_homogeneity(const Analysis& analysis, HomogeneityTest test,
                                   std::span<const int> variables) {
    switch (test) {
        case HomogeneityTest::univariate:
            return run_univariate_tests(analysis, variables);
        case HomogeneityTest::levene:
            return mnv_run_levene_test(analysis, variables);
        case HomogeneityTest::box_m:
            return mnv_run_box_m_test(analysis, variables);
        case HomogeneityTest::sen_puri:
            return run_rank_test(analysis, variables);
    }
}

}  // namespace zem::anova
