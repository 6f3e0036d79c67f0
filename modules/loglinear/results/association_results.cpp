/*
 * Tests all k-factor interactions and all marginal and partial associations of a table, and shows
 * the results as two sheets. One computation fills an AssociationTests, from which both sheets are
 * then built. While it runs, a callback draws the progress and lets the user stop. A stop ends
 * quietly and an error ends with a message, but fits that did not converge only bring a warning:
 * the sheets still appear, with a legend for the missing values.
 */
#include "modules/loglinear/results/association_results.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/progress_bar.hpp"
#include "modules/common/results/p_level_column.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/results/model_fitting.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

constexpr int NOTE_ROW = 15;
constexpr int MESSAGE_ROW = 17;
constexpr int PROGRESS_ROW = 20;

SheetColumn df_column() {
    return {.upper_title = "Degrs.of", .lower_title = "Freedom ", .whole_numbers = true};
}

constexpr std::string_view NOT_CONVERGED_MARK = "--: its fit did not converge";

// A missing test stays an empty value and does not become 0, which would read as a perfect fit.
std::optional<double> chi_square_of(const std::optional<ChiSquareTest>& test) {
    return test ? std::optional(test->chi_square) : std::nullopt;
}

std::optional<double> p_of(const std::optional<ChiSquareTest>& test) {
    return test ? std::optional(test->p) : std::nullopt;
}

/// Both tests have the same degrees of freedom. A test whose fit did not converge is marked.
SheetRow test_row(std::string_view label, int df, const std::optional<ChiSquareTest>& first,
                  const std::optional<ChiSquareTest>& second) {
    // The order is df, then chi-square and p of the first test, then the same for the second. Both
    // sheets set up their columns in this order, so a change here must be made there too.
    return {.label = right_justified(label, 8),
            .cells = {df, chi_square_of(first), p_of(first), chi_square_of(second), p_of(second)}};
}

/// The legend of the cells of a test whose fit did not converge, on the screen and in the listing.
void mark_unconverged(ResultsSheetCall& sheet) {
    sheet.key_legend = NOT_CONVERGED_MARK;
    sheet.footnote = NOT_CONVERGED_MARK;
}

AssociationTests test_on_screen(const Table& counts, const FitSettings& settings) {
    // Cleared before the run, so that a stop requested earlier does not carry over into this one.
    con_user_stop_flag() = false;
    // The number of effects serves both as the length of the progress bar and as the total in the
    // note, so both run to the same end.
    const std::size_t total = count_effects(counts.shape().factors());
    ProgressBar bar(static_cast<std::int64_t>(total), PROGRESS_ROW);
    return llm_test_k_factor_effects(counts, settings, [&](const AssociationProgress& progress) {
        draw_note(NOTE_ROW, " Testing k-factor interactions, k =" + count_text(progress.order, 2) +
                                " ; (" + count_text(total, 3) + " models; now testing" +
                                count_text(progress.tested, 3) + " ) ");
        bar.advance(static_cast<std::int64_t>(progress.tested));
        // Returning false asks the computation to stop. The caller sees this as
        // AssociationStatus::stopped.
        return !con_check_break();
    });
}

// Shows the status as its enum number, so reordering AssociationStatus changes the numbers that
// users see.
void report_system_error(AssociationStatus status) {
    con_beep();
    con_put_text(
        MESSAGE_ROW, 1,
        padded("System error " + count_text(static_cast<int>(status), 3) + "  Press any key... ",
               SCREEN_COLUMNS - 1),
        Colour::message);
    con_read_key();
}

}  // namespace

ResultsSheetCall k_factor_table(const AssociationTests& tests) {
    ResultsSheetCall sheet{.titles = {"Results of Fitting all K-Factor Interactions",
                                      "These are simultaneous tests that all K-Factor",
                                      "Interactions are simultaneously Zero."},
                           .label_heading = {"", "", "K-Factor"},
                           .columns = {df_column(),
                                       {"Max.Lik.", "Chi-squ."},
                                       p_level_column("Probab. ", "   p    "),
                                       {"Pearson ", "Chi-squ "},
                                       p_level_column("Probab. ", "   p    ")}};
    // One row for each order k, with the likelihood-ratio test in the first pair of columns and
    // the Pearson test in the second.
    for (const KFactorTest& test : tests.k_factor) {
        sheet.rows.push_back(
            test_row(std::to_string(test.order), test.df, test.likelihood_ratio, test.pearson));
    }
    if (!tests.converged) mark_unconverged(sheet);
    return sheet;
}

ResultsSheetCall association_table(const AssociationTests& tests) {
    // Empty margins can leave the two tests of an effect different df; the marginal test's then
    // stand beside it where they differ.
    const bool df_differ = std::ranges::any_of(
        tests.effects, [](const EffectTest& test) { return test.marginal_df != test.df; });
    ResultsSheetCall sheet{
        .titles = {"Tests of Marginal and Partial Association"},
        .label_heading = {"", "", "Effect"},
        .columns = {df_column(), {"Prt.Ass.", "Chi-sqr."}, p_level_column("Prt.Ass.", "   p    ")}};
    // The extra column goes in after the partial test and before the marginal one, so it must be
    // added before the two columns below.
    if (df_differ) {
        sheet.columns.push_back(
            {.upper_title = "Mrg.Ass.", .lower_title = "   df   ", .whole_numbers = true});
    }
    sheet.columns.push_back({"Mrg.Ass.", "Chi-sqr."});
    sheet.columns.push_back(p_level_column("Mrg.Ass.", "   p    "));
    for (const EffectTest& test : tests.effects) {
        SheetRow row = test_row(effect_code(test.effect), test.df, test.partial, test.marginal);
        // Makes room for the extra column at index 3. Cells of 4, 9.1, .06, 12.3, .01 become 4,
        // 9.1, .06, blank, 12.3, .01. If the marginal test has 3 df, the blank becomes 3; if it
        // also has 4, the cell stays blank. Without this step the marginal chi-square would stand
        // under the df heading.
        if (df_differ) {
            row.cells = {row.cells[0], row.cells[1], row.cells[2],
                         Mark::blank,  row.cells[3], row.cells[4]};
            if (test.marginal_df != test.df) row.cells[3] = test.marginal_df;
        }
        sheet.rows.push_back(std::move(row));
    }
    if (!tests.converged) mark_unconverged(sheet);
    return sheet;
}

void llm_test_associations(const Table& counts, const FitSettings& settings) {
    const HelpPage help(ASSOCIATIONS_HELP);
    clear_below_table();
    draw_panel_title("Testing all Marginal & Partial Associations");
    show_note(NOTE_ROW, " Preparing analysis... ");
    const AssociationTests tests = test_on_screen(counts, settings);
    // A stopped run shows no sheets, since its tests are incomplete. The status must be checked
    // before converged, which has a meaning only for a finished run.
    if (tests.status == AssociationStatus::stopped) return;
    if (tests.status != AssociationStatus::done) return report_system_error(tests.status);
    if (!tests.converged) {
        // More cycles are advised only where the settings allow them.
        report_no_convergence(MESSAGE_ROW, settings.max_iterations < MOST_ITERATIONS
                                               ? std::string(NO_CONVERGENCE_TEXT)
                                               : "Iterative proportional fitting did not "
                                                 "converge within " +
                                                     std::to_string(MOST_ITERATIONS) +
                                                     " iterations");
    }
    // Reached after the convergence warning as well, because the tests that did converge are still
    // worth reading.
    out_show_results_sheet(k_factor_table(tests));
    out_show_results_sheet(association_table(tests));
}

}  // namespace zem::loglinear
