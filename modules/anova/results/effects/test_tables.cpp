/*
 * Turns computed statistics into the titles, columns and rows of results sheets. Nothing is
 * computed or shown here beyond the adjusted tests and some formatting: each builder returns a
 * sheet description, and the caller decides whether and when to show it. The kind in the heading
 * picks the first title line, and the effect and error texts fill the other two.
 */
#include "modules/anova/results/effects/test_tables.hpp"

#include <utility>

#include "modules/anova/results/effects/test_line.hpp"
#include "modules/common/results/matrix_sheet.hpp"
#include "modules/common/results/p_level_column.hpp"

namespace zem::anova {
namespace {

constexpr const char* PLANNED_COMPARISON = "Planned Comparison";
constexpr const char* WITHIN_CELLS_REGRESSION = "Within Cells Regression";

// Builders go through this so that the effect and the error stand on the same title lines in each
// table of a test.
std::array<std::string, 3> titles(std::string first, const TestHeading& heading) {
    return {std::move(first), heading.effect, heading.error};
}

std::string anova_title(TestKind kind) {
    switch (kind) {
        case TestKind::planned_comparison:
            return PLANNED_COMPARISON;
        case TestKind::pooled:
            return "Pooled Effect/Error";
        case TestKind::parallelism:
            return "TEST OF PARALLELISM";
        case TestKind::regression:
            return WITHIN_CELLS_REGRESSION;
        // Effects and post-hoc tests end up here; averaged_test_table relies on that when it
        // replaces the title for just these two.
        default:
            return "ANALYSIS OF VARIANCE";
    }
}

std::string multivariate_title(TestKind kind) {
    switch (kind) {
        case TestKind::planned_comparison:
            return PLANNED_COMPARISON;
        case TestKind::parallelism:
            return "MULTIVARIATE TESTS OF PARALLELISM";
        case TestKind::regression:
            return WITHIN_CELLS_REGRESSION;
        // Pooled tests have no multivariate title of their own and share this one with effects and
        // post-hoc tests.
        default:
            return "MULTIVARIATE TESTS";
    }
}

// The flag matters only for the last form; parallelism and planned comparisons return before it is
// looked at. A planned comparison with df "1,48" reads "UNIV. TESTS FOR Planned Comparison;
// DF=1,48".
std::string univariate_title(TestKind kind, bool combinations, const std::string& df) {
    const std::string title = "UNIV. TESTS FOR ";
    if (kind == TestKind::parallelism) return title + "PARALLELISM";
    if (kind == TestKind::planned_comparison) return title + PLANNED_COMPARISON + "; DF=" + df;
    return title + (combinations ? "LIN. COMB. OF " : "") + "DEP.VARS.";
}

// Gives for example "R (15,50)", without the padding used in the listing lines.
std::string form_text(std::string_view letter, double df1, double df2) {
    return std::string(letter) + " (" + df_text(df1) + "," + df_text(df2) + ")";
}

// A correction without an epsilon keeps its labelled row with blank figures, so the table has the
// same shape whatever could be computed. The cells follow the six columns of adjusted_df_table,
// two of which are spacers.
SheetRow adjusted_row(std::string label, const FTest& test, std::optional<double> epsilon) {
    const SheetCell spacer;
    if (!epsilon) {
        return {std::move(label),
                {std::nullopt, spacer, std::nullopt, std::nullopt, spacer, std::nullopt}};
    }
    const AdjustedDfTest adjusted = adjusted_df_test(test, *epsilon);
    return {std::move(label), {epsilon, spacer, adjusted.df1, adjusted.df2, spacer, adjusted.p}};
}

}  // namespace

ResultsSheetCall anova_table(const FTest& test, const TestHeading& heading) {
    const SumOfSquares& effect = test.effect;
    const SumOfSquares& error = test.error;
    // F and p belong to the effect, so the error row ends after its mean square, the divisor of F.
    return {.titles = titles(anova_title(heading.kind), heading),
            .label_heading = {"", "Univar. ", "Test    "},
            .columns = {{"Sum  of ", "Squares "},
                        {.lower_title = "   df   ", .whole_numbers = true},
                        {"  Mean  ", " Square "},
                        {"", "   F    "},
                        p_level_column("", "p-level ")},
            .rows = {{"Effect  ", {effect.ss, effect.df, effect.mean_square(), test.f, test.p}},
                     {"Error   ", {error.ss, error.df, error.mean_square()}}}};
}

// The layout is that of the plain table. Only effects and post-hoc tests get the new first line; a
// planned or pooled test keeps the title that names it.
ResultsSheetCall averaged_test_table(const FTest& test, const TestHeading& heading) {
    ResultsSheetCall sheet = anova_table(test, heading);
    if (heading.kind == TestKind::effect || heading.kind == TestKind::post_hoc) {
        sheet.titles[0] = "UNIVARIATE TEST ";
    }
    return sheet;
}

ResultsSheetCall univariate_tests_table(std::span<const FTest> tests,
                                        std::span<const std::string> names, bool combinations,
                                        const TestHeading& heading) {
    // The df are read from the first test and put in the heading for all rows, so tests must not
    // be empty and must share their df. With 2 and 48 the heading reads "F(df1,2)" above "2,48".
    const std::string df =
        std::to_string(tests.front().effect.df) + "," + std::to_string(tests.front().error.df);
    ResultsSheetCall sheet{
        .titles = titles(univariate_title(heading.kind, combinations, df), heading),
        .label_heading = {"", "depend. ", "variable"},
        .columns = {{"Mean Sqr", " Effect "},
                    {"Mean Sqr", " Error  "},
                    {"F(df1,2)", df},
                    p_level_column("", "p-level ")}};
    // The names are matched to the tests by position, so there must be at least as many names as
    // tests.
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const FTest& test = tests[i];
        sheet.rows.push_back(
            {names[i], {test.effect.mean_square(), test.error.mean_square(), test.f, test.p}});
    }
    return sheet;
}

ResultsSheetCall multivariate_tests_table(const MultivariateTests& tests,
                                          const TestHeading& heading) {
    // Both approximation rows start out blank and are filled only if the approximation exists.
    // Each stands right below the statistic it is derived from: Rao's R under Wilks' lambda, and
    // the F of Pillai's trace in the row labelled V.
    SheetRow rao{"Rao R", {std::nullopt, {}, std::nullopt}};
    if (const auto& r = tests.rao) rao.cells = {r->f, form_text("R", r->df1, r->df2), r->p};
    SheetRow trace{"V ", {std::nullopt, {}, std::nullopt}};
    if (const auto& v = tests.pillai) trace.cells = {v->f, form_text("F", v->df1, v->df2), v->p};
    return {.titles = titles(multivariate_title(heading.kind), heading),
            .label_heading = {"", "", "Test  "},
            .columns = {{.lower_title = " Value  ", .least_digits = MULTIVARIATE_DIGITS},
                        {"", "Form"},
                        p_level_column("", "p-level ")},
            .rows = {{"Wilks' Lambda", {tests.wilks_lambda}},
                     rao,
                     {"Pillai-Bartlett Trace ", {tests.pillai_trace}},
                     trace}};
}

// The same names label rows and columns, so they must follow the order of the variables in the
// matrix. The symmetric matrix is expanded to a full square for display.
ResultsSheetCall sscp_table(std::string title, const SymmetricMatrix& sscp,
                            std::span<const std::string> names, const TestHeading& heading) {
    return dsc_matrix_sheet({.titles = titles(std::move(title), heading),
                             .label_heading = "variable",
                             .row_labels = names,
                             .column_titles = names},
                            sscp.dense());
}

ResultsSheetCall sphericity_table(const SphericityTest& test, const TestHeading& heading) {
    // A planned comparison puts its own name in the title; the row label still tells that this is
    // the sphericity test.
    const bool planned = heading.kind == TestKind::planned_comparison;
    return {.titles = titles(planned ? PLANNED_COMPARISON : "Mauchly's Sphericity Test", heading),
            .columns = {{"", "   W    "},
                        {"", "Chi-Sqr."},
                        {.lower_title = "  df    ", .whole_numbers = true},
                        p_level_column("", "   p    ")},
            .rows = {{"Sphericity Test", {test.w, test.chi_square, test.df, test.p}}}};
}

// The rows come in the same order as in adjusted_df_table, so the two sheets can be read side by
// side.
ResultsSheetCall epsilons_table(const Epsilons& epsilons, const TestHeading& heading) {
    return {.titles = titles("Greenhouse/Geisser & Huynh/Feldt Epsilon", heading),
            .columns = {{"", "Epsilon "}},
            .rows = {{"Greenhouse-Geisser Epsilon", {epsilons.greenhouse_geisser}},
                     {"Huynh-Feldt Epsilon", {epsilons.huynh_feldt}},
                     {"Lower-bound Epsilon", {epsilons.lower_bound}}}};
}

ResultsSheetCall adjusted_df_table(const FTest& test, const Epsilons& epsilons,
                                   const TestHeading& heading) {
    // The corrections change the degrees of freedom and p but not F, so F stands once in the title
    // instead of in each row. Left justification avoids a gap after the equals sign.
    const std::string f = con_format_real_auto(test.f, {.width = 9, .left_justified = true});
    // The df columns are not declared as whole numbers, because an epsilon scales them to
    // fractions: by the usual rule .75 turns 2 and 25 into 1.5 and 18.75. The first row repeats
    // the uncorrected test for comparison and has no epsilon.
    return {.titles = titles("UNIVARIATE TEST WITH ADJUSTED DEGREES OF FREEDOM F = " + f, heading),
            .columns = {{"", "Epsilon"},
                        {.spacer = true},
                        {"", "df 1    "},
                        {"", "df 2    "},
                        {.spacer = true},
                        p_level_column("", "p-level ")},
            .rows = {{"Unadjstd", {{}, {}, test.effect.df, test.error.df, {}, test.p}},
                     adjusted_row("Greenhs. Geisser", test, epsilons.greenhouse_geisser),
                     adjusted_row("Huynh Feldt", test, epsilons.huynh_feldt),
                     adjusted_row("Lower Bound", test, epsilons.lower_bound)}};
}

}  // namespace zem::anova
