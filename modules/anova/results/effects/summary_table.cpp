/*
 * Tests all effects of the design in one go and keeps them on screen as a table that the user can
 * work from. compute_summary fills the rows once; after that a loop turns them into a sheet, shows
 * it and acts on the key that closed it, until Esc. A change of the marking level needs only a new
 * sheet, not a new computation. The means of a row are another matter: they call for that effect's
 * test again, since the rows carry figures but not the matrices.
 */
#include "modules/anova/results/effects/summary_table.hpp"

#include <algorithm>

#include "framework/console/keys/break_check.hpp"
#include "framework/data/cases/progress_bar.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/effects/marking_level.hpp"
#include "modules/anova/results/effects/means_tables.hpp"
#include "modules/anova/results/effects/notes.hpp"
#include "modules/anova/results/effects/test_line.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/analyses/summary.hpp"
#include "modules/common/results/p_level_column.hpp"

namespace zem::anova {
namespace {

// The order must match computed_cells, which fills the cells by position: five columns for several
// measures, six for one. The p-level has to stay last, as summary_table reads it from the last
// cell.
std::vector<SheetColumn> summary_columns(const Design& design) {
    if (design.measures() > 1) {
        return {{.upper_title = " Wilks' ",
                 .lower_title = " Lambda ",
                 .least_digits = MULTIVARIATE_DIGITS},
                {.lower_title = "Rao's R ", .least_digits = MULTIVARIATE_DIGITS},
                {.lower_title = "  df 1  ", .whole_numbers = true},
                {.lower_title = "  df 2  ", .whole_numbers = true},
                p_level_column("", "p-level ")};
    }
    return {{.upper_title = " df ", .lower_title = "Effect  ", .whole_numbers = true},
            {"   MS   ", "Effect  "},
            {.upper_title = " df ", .lower_title = "Error   ", .whole_numbers = true},
            {"   MS   ", "Error   "},
            {"", "   F    "},
            p_level_column("", "p-level ")};
}

/// As far as they could be computed; the p-level is the last of a full row.
std::vector<SheetCell> computed_cells(const SummaryRow& row) {
    // A row carries univariate figures, multivariate ones or none. Wilks' lambda can exist without
    // Rao's approximation, and the row then has that single cell.
    if (const auto& t = row.univariate) {
        return {t->effect.df, t->effect.mean_square(), t->error.df, t->error.mean_square(), t->f,
                t->p};
    }
    if (!row.multivariate) return {};
    const double lambda = row.multivariate->wilks_lambda;
    if (const auto& rao = row.multivariate->rao)
        return {lambda, rao->f, rao->df1, rao->df2, rao->p};
    return {lambda};
}

std::string level_text(double level) {
    return con_format_real(level, {.width = 5, .decimals = 4});
}

ResultsSheetCall summary_table(const Design& design, std::span<const SummaryRow> rows,
                               double marking_level) {
    const auto factors = mnv_write_factor_titles(design);
    ResultsSheetCall sheet{.titles = {"Summary of all Effects; design:", factors[0], factors[1]},
                           .label_heading = {"", "", "Effect"},
                           .columns = summary_columns(design),
                           .ending_keys = {Key::f7, Key::f10},
                           .key_legend = marking_keys_legend(marking_level)};
    // A level of zero turns marking off, footnote included.
    if (marking_level > 0) {
        sheet.footnote =
            std::string(U"*Marked effects significant at p≤"_cp) + level_text(marking_level);
    }
    for (const SummaryRow& row : rows) {
        std::vector<SheetCell> cells = computed_cells(row);
        // Padding to full width must come before the p-level is read. A row with lambda alone
        // grows from 1 cell to 5, so its last cell is empty and p is missing; unpadded, lambda
        // itself would be taken for p, and an empty row would have no last cell at all.
        cells.resize(sheet.columns.size(), std::nullopt);
        const std::optional<double> p = cells.back().number();
        std::string label = row.factors.all() ? "nine-way" : effect_label(row.factors);
        if (row.filled_cell_averages) label += FILLED_CELL_AVERAGES_MARK;
        // The limit itself counts: at a level of .05 a p of exactly .05 is marked. A row without p
        // is never marked.
        sheet.rows.push_back({.label = label,
                              .cells = cells,
                              .marked = marking_level > 0 && p && *p <= marking_level});
    }
    return sheet;
}

// The bar is sized by the number of effects, and the callback moves it after each report. Its
// false result tells the computation that the user pressed the break key.
Outcome<std::vector<SummaryRow>> compute_summary(const CellTable& table) {
    show_activity(23, 56, " Computing effects ...  ");
    ProgressBar progress(std::ssize(mnv_list_effects(table.design().factor_count())), 10);
    con_restart_break_polling();
    return mnv_summarize_all_effects(table, [&](int done, int /*total*/) {
        progress.advance(done);
        return !con_check_break();
    });
}

// The nesting check comes first, so no test is computed for means that would be refused. If the
// test itself fails, the means are still shown, with an empty title line.
void mnv_show_effect_means(const Analysis& analysis, FactorSet factors) {
    if (analysis.design().nesting_of(factors).any()) {
        return refuse(NESTED_MEANS_REFUSAL);
    }
    const Effect effect{.factors = factors};
    const Outcome<TestMatrices> test = mnv_test_effect(analysis.table, effect);
    const std::string line = test ? short_test_line(*test) : "";
    mnv_show_means(analysis, effect, line);
    show_adjusted_means(analysis, effect, line);
}

}  // namespace

void show_summary_of_effects(const Analysis& analysis) {
    const Outcome<std::vector<SummaryRow>> rows = compute_summary(analysis.table);
    if (!succeeded(rows) || rows->empty()) return;
    // Many rows may share this cause, so it is reported once for the whole table, which then
    // appears with those rows as far as they go.
    if (std::ranges::any_of(*rows, [](const SummaryRow& row) {
            return row.refusal == Refusal::singular_covariates;
        })) {
        refuse(Refusal::singular_covariates);
    }

    if (std::ranges::any_of(*rows, &SummaryRow::filled_cell_averages)) {
        show_and_list_note(MARKED_AVERAGES_NOTE);
    }
    if (std::ranges::any_of(*rows, &SummaryRow::unadjusted)) {
        show_and_list_note(UNADJUSTED_EFFECTS_NOTE);
    }

    // A reference, so that a level edited with F7 stays in the settings after the table is closed.
    double& level = analysis.settings.marking_level;
    for (int row = 0;;) {
        // Building the sheet anew on each pass brings in a changed level, and first_row puts the
        // user back on the row just left.
        ResultsSheetCall sheet = summary_table(analysis.design(), *rows, level);
        sheet.first_row = row;
        const SheetEnd end = out_show_results_sheet(sheet);
        if (end.key == Key::esc) return;
        row = end.row;
        if (end.key == Key::f7) edit_marking_level(level);
        // The row number of the sheet serves as an index into rows, which holds because
        // summary_table adds one sheet row for each effect, in order and without gaps.
        if (end.key == Key::f10) mnv_show_effect_means(analysis, (*rows)[row].factors);
    }
}

}  // namespace zem::anova
