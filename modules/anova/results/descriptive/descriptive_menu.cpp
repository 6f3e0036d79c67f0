/*
 * Shows the menu of descriptive statistics and graphs and starts the chosen item. The items share
 * one signature, a function taking the analysis, so one helper can wrap them all: it puts up a
 * computing note and then calls the function. The menu is built from the analysis on request, and
 * draw_menu repaints the whole screen around it. Esc leads back to the caller.
 */
#include "modules/anova/results/descriptive/descriptive_menu.hpp"

#include <string>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/descriptive/assumption_tests.hpp"
#include "modules/anova/results/descriptive/graph_items.hpp"
#include "modules/anova/results/descriptive/group_tables.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {
namespace {

constexpr Rect FRAME{.row = 1, .column = 1, .width = SCREEN_COLUMNS, .height = 23};
// The layout hangs on this row: the first heading stands one row above it, and the 17 entries run
// from row 5 to row 21, inside a frame that ends on row 23.
constexpr int FIRST_ITEM_ROW = 5;
constexpr Position HINT{23, 64};

void draw_hint() {
    con_put_text(HINT.row, HINT.column, " <esc>-prev. ");
}

void draw_menu() {
    // Items draw screens of their own, so the menu starts from a cleared one.
    con_clear_screen();
    con_draw_frame(FRAME, FrameStyle::single_line);
    con_draw_hline(U"├─┤"_cp, 3, FRAME.column, FRAME.width);
    con_put_text(2, 25, "Descriptive Statistics & Graphs", Colour::highlight);
    con_put_text(FIRST_ITEM_ROW - 1, 3, "RAW DATA ", Colour::value);
    // Row 15 is that of the eleventh entry, the second of two blank ones, which keeps the row free
    // for this heading. Adding or removing an entry above it means changing this offset.
    con_put_text(FIRST_ITEM_ROW + 10, 3, "GRAPHS:", Colour::value);
    draw_hint();
}

/// The note stays on the terminal until the item waits for a key or shows its progress.
void note_computing() {
    show_activity(HINT.row, HINT.column, " Computing...");
    // The hint is written at the same place as the note, so it has to come second; in the reverse
    // order the note would be the last text put there.
    draw_hint();
}

Menu descriptive_menu(const Analysis& analysis) {
    // The function pointer is captured by value and the analysis by reference, so the analysis
    // must outlive the menu. It does, as the menu runs within the call that received it.
    const auto item = [&](std::string text, void (*run)(const Analysis&)) {
        return MenuItem{std::move(text), [&analysis, run] {
                            note_computing();
                            run(analysis);
                        }};
    };
    return {
        .row = FIRST_ITEM_ROW,
        .column = 5,
        .items = {
            item("p - Pooled within-groups covariances & correlations", show_pooled_matrices),
            item("c - total Covariances & correlations", show_total_matrices),
            item("g - covariances & correlations for selected Groups", show_group_matrices),
            {},
            item("m - Means & number of cases", show_group_means),
            item("s - Standard deviations", show_group_deviations),
            {},
            item("h - tests of Homogeneity of variances/covariances", run_homogeneity_tests),
            item("r - parallelism of Regression lines/planes (interactions by covariates)",
                 run_parallelism_test),
            {},
            {},
            item("e - plot of mEans versus standard deviations/variances/standard errors",
                 plot_means_against_dispersion),
            item("d - Distribution of dep. variables and covariates & test for normality",
                 mnv_test_normal_fit),
            item("t - sTem & leaf plot for dependent variables and covariates", show_stem_and_leaf),
            item("n - Normal and half-normal probability plot of within-cell residuals",
                 plot_residuals),
            item("a - scAtter plot of two variables (dependent or covariates)", plot_two_variables),
            item("o - half-normal prob. plot of z-transformed within-cell cOrrelations",
                 plot_cell_correlations),
        }};
}

}  // namespace

void mnv_run_descriptive_menu(const Analysis& analysis) {
    const HelpPage help(HELP_DESCRIPTIVES);
    MenuState state;
    // The way the menu ended is ignored, since the items have done their work by then and there is
    // nothing to hand back.
    dat_run_menu({.menu = [&] { return descriptive_menu(analysis); }, .draw = draw_menu}, state);
}

}  // namespace zem::anova
