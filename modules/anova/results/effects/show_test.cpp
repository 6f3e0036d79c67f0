/*
 * Puts one hypothesis test on screen as a run of results sheets and repeats its key lines in the
 * listing. show_test first prints the notes that qualify the test, then builds a TestDisplay for
 * that one call. TestDisplay narrows the output options to those that fit the test and takes one
 * of three paths: a single variable, a repeated-measures set that assumes sphericity, or several
 * variables tested side by side. Discriminant functions come last, because they are also the
 * result handed back; with that option off the result is an empty vector.
 */
#include "modules/anova/results/effects/show_test.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/comparisons/discriminant_tables.hpp"
#include "modules/anova/results/effects/notes.hpp"
#include "modules/anova/results/effects/regression_menu.hpp"
#include "modules/anova/results/effects/test_line.hpp"
#include "modules/anova/results/effects/test_tables.hpp"
#include "modules/anova/results/names.hpp"

namespace zem::anova {
namespace {

// A test on 50 variables still has its matrices shown; from 51 on show_matrices refuses and the
// other tables follow as usual.
constexpr int MAX_SSCP_ORDER = 50;

/// The output options, less those that do not apply to such a test.
OutputOptions options_for(const Analysis& analysis, const TestMatrices& test, TestKind kind) {
    // These two kinds ignore the user's choices and take the member defaults of OutputOptions.
    if (kind == TestKind::parallelism || kind == TestKind::regression) return {};
    // This is a copy, so the user's settings stay as they are. The &= lines below can switch an
    // option off but never on.
    OutputOptions options = analysis.options();
    // Several measures are judged one by one, each on its own within contrasts.
    const bool repeated = test.contrasts() > 1;
    // Sphericity concerns how several contrasts vary together, so a single contrast has nothing to
    // test. A planned comparison may have this test but not the epsilons, which are kept for
    // effects alone.
    options.sphericity_test &=
        repeated && (kind == TestKind::effect || kind == TestKind::planned_comparison);
    options.epsilons &= repeated && kind == TestKind::effect;
    options.regression_results &= test.adjusted();
    // A discriminant function weighs variables against each other and so needs at least two of
    // them.
    options.discriminant_analysis &= test.variables() > 1 && kind != TestKind::post_hoc;
    // Too few cases for the variables rule out the multivariate approach, whatever the user chose.
    // With 10 cases, 9 variables leave the choice alone (10 > 10 is false), while 10 variables
    // force the univariate one (11 > 10). Only show_repeated_measures reads this field.
    if (test.variables() + 1 > analysis.table.cases()) {
        options.tests = RepeatedMeasuresTests::univariate;
    }
    return options;
}

/// The tables of one test, in their order.
class TestDisplay {
public:
    TestDisplay(const Analysis& analysis, const TestMatrices& test, const TestHeading& heading)
        : analysis_(analysis),
          test_(test),
          heading_(heading),
          options_(options_for(analysis, test, heading.kind)) {}

    // The order of the calls is the order in which the reader sees the sheets. The covariate
    // regression comes first, since the figures after it are adjusted by it.
    std::vector<DiscriminantFunction> run() const {
        // The dereference of test_.regression relies on adjusted(): options_for leaves this option
        // on only for an adjusted test.
        if (options_.regression_results) {
            mnv_show_covariate_regression(analysis_, *test_.regression,
                                          test_variable_names(analysis_, test_), heading_.error);
        }
        // With one variable there is nothing to average over, so the first averaged test is the
        // plain F test and the single table says it all.
        if (test_.variables() == 1) {
            const FTest only = averaged_tests(test_).front();
            show_and_list(anova_table(only, heading_), f_line(only));
        } else if (assumes_sphericity(test_)) {
            show_repeated_measures();
        } else {
            show_matrices();
            show_variable_tests();
        }
        if (!options_.discriminant_analysis) return {};
        return mnv_show_discriminant_functions(analysis_, test_, heading_);
    }

private:
    /// The line alone would not tell a reader of the listing what was tested.
    void show_and_list(const ResultsSheetCall& sheet, const std::string& line) const {
        // An empty line means that the test has no F to print. The listing is then left alone, but
        // the sheet is still shown with what could be computed.
        if (!line.empty()) {
            out_skip_lines();
            // Four is the most this block prints: up to three titles and the test line.
            out_keep_together(4);
            for (const std::string& title : sheet.titles) {
                if (!title.empty()) out_print_line(title);
            }
            out_print_line(line);
        }
        out_show_results_sheet(sheet);
    }

    // The epsilons are computed before the averaged test but kept, because the table of adjusted
    // degrees of freedom needs both them and an F. If either is missing, that table is left out.
    // The choice in options_.tests drops either the averaged test or the tests by variable; any
    // other value shows both.
    void show_repeated_measures() const {
        show_sphericity(test_, heading_);
        const std::optional<Epsilons> epsilons =
            options_.epsilons ? show_epsilons(test_, heading_) : std::nullopt;
        show_matrices();
        if (options_.tests != RepeatedMeasuresTests::multivariate) {
            const FTest averaged = averaged_tests(test_).front();
            show_and_list(averaged_test_table(averaged, heading_), f_line(averaged));
            if (epsilons && averaged.f) {
                out_show_results_sheet(adjusted_df_table(averaged, *epsilons, heading_));
            }
        }
        if (options_.tests != RepeatedMeasuresTests::univariate) show_variable_tests();
    }

    // Test and heading are parameters rather than the members of the same purpose, so that
    // show_measure_corrections can pass a single measure with its own heading. If the test cannot
    // be made, no sheet appears.
    void show_sphericity(const TestMatrices& test, const TestHeading& heading) const {
        if (!options_.sphericity_test) return;
        const Outcome<SphericityTest> sphericity = mnv_test_sphericity(test);
        if (succeeded(sphericity)) out_show_results_sheet(sphericity_table(*sphericity, heading));
    }

    // The caller checks options_.epsilons first; this method does not. An empty result tells it to
    // leave out the adjusted table as well.
    std::optional<Epsilons> show_epsilons(const TestMatrices& test,
                                          const TestHeading& heading) const {
        const std::optional<Epsilons> epsilons = mnv_compute_epsilons(test);
        if (epsilons) {
            out_show_results_sheet(epsilons_table(*epsilons, heading));
        } else {
            refuse(" CANNOT COMPUTE GREENHOUSE/GEISSER CORRECTION ");
        }
        return epsilons;
    }

    /// The averaged test of each of several measures under two or more within contrasts, with the
    /// sphericity test and the corrections that the test of a single measure has.
    void show_measure_corrections() const {
        // With fewer than two contrasts there is nothing to correct, and a test of one measure
        // gets its corrections in show_repeated_measures.
        if (test_.contrasts() < 2 || test_.measures() < 2) return;
        if (!options_.sphericity_test && !options_.epsilons) return;
        const std::vector<std::string> names = test_measure_names(analysis_, test_);
        // One F for each measure, in the same order as the names, so that both can be indexed by
        // the measure number below.
        const std::vector<FTest> averaged = averaged_tests(test_);
        for (int measure = 0; measure < test_.measures(); ++measure) {
            const TestMatrices one = single_measure(test_, measure);
            // A fresh copy for each measure keeps the names from piling up. An effect line "MAIN
            // EFFECT: TIME" becomes "MAIN EFFECT: TIME; SCORE" for a measure SCORE, and an empty
            // one becomes just "SCORE".
            TestHeading heading = heading_;
            heading.effect += (heading.effect.empty() ? "" : "; ") + names[measure];
            show_sphericity(one, heading);
            if (!options_.epsilons) continue;
            const std::optional<Epsilons> epsilons = show_epsilons(one, heading);
            if (epsilons && averaged[measure].f) {
                out_show_results_sheet(adjusted_df_table(averaged[measure], *epsilons, heading));
            }
        }
    }

    // The same names and heading serve both matrices, so the hypothesis and the error sheet can be
    // compared cell by cell. Titles of a test with covariates removed end in "; Adjusted".
    void show_matrices() const {
        if (!options_.sums_of_squares) return;
        if (test_.variables() > MAX_SSCP_ORDER) {
            return refuse("SSCP matrices to large; cannot be displayed");
        }
        const std::vector<std::string> names = test_variable_names(analysis_, test_);
        const std::string adjusted = test_.adjusted() ? "; Adjusted" : "";
        out_show_results_sheet(
            sscp_table("SSCP: Hypothesis" + adjusted, test_.hypothesis.sscp, names, heading_));
        out_show_results_sheet(
            sscp_table("SSCP: Error" + adjusted, test_.error.sscp, names, heading_));
    }

    // A regression test skips the univariate table, and a post-hoc test stops before the
    // multivariate ones. When the multivariate tests exist but Rao's R does not, the line is empty
    // and show_and_list shows the sheet alone.
    void show_variable_tests() const {
        if (heading_.kind != TestKind::regression) out_show_results_sheet(univariate_table());
        show_measure_corrections();
        if (heading_.kind == TestKind::post_hoc) return;
        const Outcome<MultivariateTests> tests = multivariate_tests(test_);
        if (!succeeded(tests)) return;
        show_and_list(multivariate_tests_table(*tests, heading_), mnv_write_rao_line(*tests));
    }

    /// A row for each of several measures, or for each contrast of a single one.
    ResultsSheetCall univariate_table() const {
        // With one measure each contrast is tested by itself and the title speaks of linear
        // combinations. With several, each row is a measure averaged over its contrasts, hence the
        // other names and the false flag.
        if (test_.measures() == 1) {
            return univariate_tests_table(univariate_tests(test_),
                                          test_variable_names(analysis_, test_), true, heading_);
        }
        return univariate_tests_table(averaged_tests(test_), test_measure_names(analysis_, test_),
                                      false, heading_);
    }

    // These references are not owned and must outlive the object. show_test keeps to this by
    // building a temporary and running it in the same expression.
    const Analysis& analysis_;
    const TestMatrices& test_;
    const TestHeading& heading_;
    OutputOptions options_;
};

}  // namespace

std::vector<DiscriminantFunction> show_test(const Analysis& analysis, const TestMatrices& test,
                                            const TestHeading& heading) {
    const HelpPage help(HELP_EFFECT_TESTS);
    if (heading.kind == TestKind::effect && analysis.table.has_empty_cells()) {
        out_print_line(EMPTY_CELLS_NOTE);
    }
    if (test.filled_cell_averages) {
        show_and_list_note(FILLED_CELL_AVERAGES_NOTE);
    }
    // Tests of regression and of parallelism are about the covariates themselves, so a note that
    // the covariates were not removed would mislead there.
    const bool regression_test =
        heading.kind == TestKind::regression || heading.kind == TestKind::parallelism;
    if (analysis.design().covariate_count > 0 && !test.adjusted() && !regression_test) {
        show_and_list_note(UNADJUSTED_NOTE);
    }
    return TestDisplay(analysis, test, heading).run();
}

}  // namespace zem::anova
