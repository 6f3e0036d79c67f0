/*
 * Puts the observed table and the margins of a fitted model on the screen or into the listing,
 * slice by slice. Both entry points ask their questions first, then build a vector of slices and
 * one SliceStyle for all of them, and pass these to show_slices or print_slices. A sheet is made
 * from a slice just before it is shown or printed.
 */
#include "modules/loglinear/results/table_display.hpp"
#include "modules/common/dialogs/notices.hpp"

#include <optional>
#include <string>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

constexpr int FIRST_FACTOR_ROW = 15;
constexpr int LABEL_COLUMN = 20;
constexpr int MESSAGE_COLUMN = 60;
constexpr int MESSAGE_WIDTH = 16;

constexpr std::string_view INSTRUCTIONS[] = {
    "Specify how the table is to be displayed.  The table will be displayed",
    "slice by slice (e.g., FACTOR1 by FACTOR2, for each level of FACTOR 3).",
    "Enter the factors (numbers) of the two factors in each \"slice.\"",
};

void draw_instructions() {
    clear_below_table();
    int row = 11;
    for (const std::string_view line : INSTRUCTIONS) {
        con_put_text(row++, 1, line);
    }
    con_put_text(FIRST_FACTOR_ROW, 1, "   Factor 1:");
    con_put_text(FIRST_FACTOR_ROW + 1, 1, "by Factor 2:");
}

/// The row factor, or, once that is `taken`, the column factor. Empty after Esc.
std::optional<std::size_t> ask_factor(std::span<const Factor> factors,
                                      std::optional<std::size_t> taken) {
    // The column factor is asked for one row below the row factor, so the first answer stays in
    // view.
    const int row = FIRST_FACTOR_ROW + (taken ? 1 : 0);
    // The field's refusals and the messages below share one place, each replacing the last.
    const SetupField field{.row = row,
                           .column = 14,
                           .width = 3,
                           .message_at = {row, MESSAGE_COLUMN},
                           .message_width = MESSAGE_WIDTH};
    while (const std::optional<int> number = con_edit_number(field, taken ? 2 : 1)) {
        const bool exists = *number >= 1 && *number <= std::ssize(factors);
        // An entry of 0 wraps to a huge index here. That does no harm, because `exists` is tested
        // before the index is used.
        const auto factor = static_cast<std::size_t>(*number - 1);
        // An empty `taken` is unequal to every index, so the first question accepts any existing
        // factor. With factor 2 taken, `taken` holds 1 and a second entry of 2 is a duplicate.
        if (exists && factor != taken) {
            // The field runs to the right edge of the screen and so takes in the message column,
            // where an earlier refusal may still stand.
            con_put_field(row, LABEL_COLUMN, SCREEN_COLUMNS - LABEL_COLUMN);
            con_write_text(factors[factor].label, Colour::highlight);
            return factor;
        }
        // Both texts are padded to MESSAGE_WIDTH, 16 characters, so that either one covers the
        // other completely.
        con_put_text(row, MESSAGE_COLUMN, exists ? " Dupl. Factor   " : " Invalid factor ",
                     Colour::prompt);
    }
    return std::nullopt;
}

/// The question is asked only while output is on.
bool asks_to_print(Position at, std::string_view question) {
    if (!out_output_on()) return false;
    con_put_text(at.row, at.column, question, Colour::prompt);
    // out_require_output is reached only after a yes. If it fails, the answer counts as no and the
    // slices go to the screen.
    return con_ask_yes_no() == Answer::yes && out_require_output();
}

void show_slices(const std::vector<Slice>& slices, std::span<const Factor> factors,
                 const SliceStyle& style) {
    for (const Slice& slice : slices) {
        out_show_results_sheet(slice_sheet(slice, factors, style));
        // The loop variable is a reference, so comparing addresses finds the last slice, after
        // which there is no question. A copy in the loop would never match.
        if (&slice == &slices.back() || !ask_for_more("MORE? ")) return;
    }
}

void print_slices(const std::vector<Slice>& slices, std::span<const Factor> factors,
                  const SliceStyle& style) {
    for (const Slice& slice : slices) {
        // Both conditions are tested before each slice, so a break or output that was switched off
        // ends the printing between two sheets.
        if (!out_output_on() || con_check_break()) return;
        out_print_sheet_in_view(slice_sheet(slice, factors, style));
    }
}

}  // namespace

void llm_show_observed_table(std::span<const Factor> factors, const Table& values,
                             std::string_view title, CellForm form) {
    const HelpPage help(DISPLAY_HELP);
    draw_instructions();
    const std::optional<std::size_t> row_factor = ask_factor(factors, std::nullopt);
    // Esc at either factor question leaves before any slice is computed.
    if (!row_factor) return;
    const std::optional<std::size_t> column_factor = ask_factor(factors, row_factor);
    if (!column_factor) return;
    const bool prints = asks_to_print({FIRST_FACTOR_ROW + 2, 1}, "Print entire table? ");
    show_note(FIRST_FACTOR_ROW + 4, " Preparing table; please wait... ");
    const SliceStyle style{
        .title = std::string(title) + ':', .within_word = "w/in vars: ", .form = form};
    // Both functions must keep the same signature, since one pointer stands for either of them.
    const auto present = prints ? print_slices : show_slices;
    present(slice_table(values, *row_factor, *column_factor), factors, style);
}

void llm_show_marginal_tables(std::span<const Factor> factors, const ModelFit& fit, double delta) {
    // Without a fitted model there are no classes to show, so this leaves before the screen is
    // touched.
    if (fit.model().empty()) return con_beep();
    const HelpPage help(DISPLAY_HELP);
    const int last_row = con_screen_lines();
    con_clear_bottom_line();
    const bool prints = asks_to_print({last_row, ITEM_COLUMN}, "    Print all tables?");
    show_note(last_row, " Preparing marginal table ... ");
    std::vector<Slice> slices;
    // The margins of all classes are joined in model order into one vector. The question for more
    // then runs on from the last slice of one class to the first of the next.
    for (const GeneratingClass each : fit.model()) {
        const std::vector<Slice> margin = slice_margin(fit.observed(), each);
        slices.insert(slices.end(), margin.begin(), margin.end());
    }
    // Title and cell form depend on the same test and have to agree: a delta of 0.5 gives
    // "freq+delta" with reals, a delta of 0 gives the plain title with counts.
    const SliceStyle style{.title = delta > 0 ? "Marg. Tabl. (freq+delta):" : "Marg. Tabl.:",
                           .within_word = "w/in vars.:",
                           .form = delta > 0 ? CellForm::reals : CellForm::counts};
    const auto present = prints ? print_slices : show_slices;
    present(slices, factors, style);
}

}  // namespace zem::loglinear
