/*
 * Lets the user reorder a plot's factors in one window and, when the order breaks the limits of a
 * readable plot, explains them in a second. The two alternate until the arrangement fits or the
 * user gives up. One plan is edited throughout, so each new round starts from the order last left
 * and not from the one first offered.
 */
#include "modules/anova/results/plots/arrangement_dialog.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "modules/anova/results/names.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {
namespace {

constexpr int TOP = 3;
constexpr int LEFT = 22;
constexpr std::array<std::string_view, 4> INSTRUCTION{
    "Specify the arrangement of", "the factors in the plot", "(press <space> to move",
    "factor to top of list)."};
// In the order in which `Arrangement` hands out its factors. The last entry serves all positions
// from the fourth on.
constexpr std::array<std::string_view, 4> PARTS{
    "line pattern:", "x-axis, upper:", "x-axis, lower:", "fixed:"};

// The 35, 6 and 99 in this text repeat the constants that `Arrangement::readable` checks, and the
// line patterns have a limit there too. A change to a limit has to be made in both places.
constexpr std::array<std::string_view, 17> LIMITS_PAGE{
    "This arrangement of factors cannot produce a readable interaction plot.",
    "",
    "In order to produce a readable plot, the",
    "following limits should not be exceeded:",
    "",
    U"  ┌─────────────────────────┐"_cp,
    U"  │  o───o───o   o───o───o  │           part of graph   levels"_cp,
    U"  │                         │           ──────────────────────"_cp,
    U"  │  x∙∙∙x∙∙∙x   x∙∙∙x∙∙∙x  │           line patterns       10"_cp,
    U"  └──┬───┬───┬───┬───┬───┬──┘           upper-X (all)       35"_cp,
    "     1   2   3   1   2   3   upper-X    lower-X              6",
    "         1           2       lower-X    fixed factors       99",
    "",
    "",
    "Press <cr> to to rearrange the assignment of the factors from your design to",
    "the parts of the plot (i.e., to line patterns, upper-X, lower-X, fixed), so",
    "that they fit within these limits.",
};

Rect frame_of(const PlotPlan& plan) {
    const int factors = static_cast<int>(plan.arrangement.factors().size());
    // Besides the factors there are nine lines: two borders, four of instruction, a blank one
    // before the factors and one after, and the batch line. Three factors give a height of 12,
    // rows 3 to 14.
    return {.row = TOP, .column = LEFT, .width = 36, .height = factors + 9};
}

void draw_plan(const Design& design, const PlotPlan& plan, int current) {
    const int count = static_cast<int>(plan.arrangement.factors().size());
    int row = TOP + 1;
    for (const std::string_view line : INSTRUCTION) {
        con_put_text(row++, LEFT + 2, line);
    }
    ++row;
    for (int position = 0; position < count; ++position, ++row) {
        const int factor = plan.arrangement.factors()[position];
        // A lone factor stands on the upper x axis, which is entry 1. Otherwise the position
        // chooses the part, held to the last entry: the fifth factor, at position 4, is shown as
        // "fixed:".
        const int part = count == 1 ? 1 : std::min(position, static_cast<int>(PARTS.size()) - 1);
        con_put_text(row, LEFT + 2, PARTS[part]);
        con_put_field(row, LEFT + 17, 17);
        con_write_text(" " + factor_name(design, factor) + " (" +
                           std::to_string(design.factors[factor].levels) + ") ",
                       position == current ? Colour::prompt : Colour::value);
    }
    con_put_hot_prefix(
        row + 1, LEFT + 1, 2,
        plan.use == PlotUse::print ? " b-Batch print all: YES " : " b-Batch print all: NO  ");
    // This row is the frame's lower border: with three factors `row` is 12 after the loop and the
    // prompt goes to 14.
    con_put_text(row + 2, LEFT + 11, " <cr>-cont <esc>-prev ");
}

/// False after Esc.
bool edit_plan(const Design& design, PlotPlan& plan) {
    // Moving factors about does not change their number, so the frame's height and the cursor's
    // range hold for the whole loop.
    const Window window = con_open_window(frame_of(plan), FrameStyle::single_line);
    const int count = static_cast<int>(plan.arrangement.factors().size());
    ListCursor cursor{.rows = {count, count}, .columns = {1, 1}, .wrap = true};
    for (;;) {
        draw_plan(design, plan, cursor.rows.current);
        const Key key = con_get_key();
        if (key == Key::enter || key == Key::esc) return key == Key::enter;
        if (key == Key::space) {
            // The cursor stays on its row while the factor goes to the top. After a move from
            // position 2 in A, B, C it stands on B, which has slid down into that row.
            plan.arrangement.move_to_top(cursor.rows.current);
        } else if (key == key_of('b')) {
            plan.use = plan.use == PlotUse::print ? PlotUse::look : PlotUse::print;
        } else {
            dat_run_list_keys(key, cursor);
        }
    }
}

/// Explains the limits. False after Esc.
bool ask_to_rearrange() {
    constexpr Rect FRAME{.row = 2, .column = 1, .width = SCREEN_COLUMNS, .height = 21};
    const Window window = con_open_window(FRAME, FrameStyle::single_line);
    int row = FRAME.row + 2;
    for (const std::string_view line : LIMITS_PAGE) {
        con_put_text(row++, 3, line);
    }
    con_put_text(FRAME.row + FRAME.height - 1, 41, " <cr>-rearrange factors  <esc>-exit ");
    for (;;) {
        const Key key = con_get_key();
        // Other keys are ignored and the page stays up.
        if (key == Key::enter || key == Key::esc) return key == Key::enter;
    }
}

}  // namespace

std::optional<PlotPlan> mnv_arrange_plot_factors(const Design& design, Arrangement offered) {
    PlotPlan plan{std::move(offered)};
    // Enter closes the first window but is accepted only if the arrangement is readable; otherwise
    // the limits are shown and the editing resumes. Esc in either window ends with an empty
    // result, and the changes to the order and to batch printing are lost with the plan.
    while (edit_plan(design, plan)) {
        if (plan.arrangement.readable(design)) return plan;
        if (!ask_to_rearrange()) break;
    }
    return std::nullopt;
}

}  // namespace zem::anova
