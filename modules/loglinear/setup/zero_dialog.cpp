/*
 * Goes through the empty cells of a table and collects those the user calls structural zeros. The
 * candidates are found first; introduce then sets up the screen and the listing, and ask_about
 * puts one question per cell on the same rows. Each accepted cell is printed as soon as it is
 * stored, so the listing grows along with the answers. A summary follows when the loop runs to its
 * end with at least one zero marked.
 */
#include "modules/loglinear/setup/zero_dialog.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

constexpr int TEXT_COLUMN = 3;
constexpr int CELL_ROW = 18;
constexpr int CELL_COLUMN = 7;
// The question takes 27 columns and the echoed "yes" 3 more, which leaves one to spare. Change
// this along with the wording in ask_about.
constexpr int QUESTION_WIDTH = 31;

constexpr std::string_view INSTRUCTIONS[] = {
    "The program will cycle through all zeros, and indicate their locations in",
    "the table (i.e., the respective levels or codes).  If the respective",
    "zero is a structural zero, indicate this by pressing \"y\"; otherwise",
    "press \"N\" or <cr>.  Press <esc> to escape and to the MODEL SPECIFICATION menu.",
};

constexpr std::string_view NOTE[] = {
    "NOTE:  Cells that structural zeros leave in empty marginal tables of a",
    "       model are fitted as 0 and not counted in its degrees of freedom.",
};

TextLine count_line(std::size_t count, int width, std::string_view what) {
    // "There are " is 10 characters long, so the count starts right behind it. With width 4 the
    // text after it starts at column 17, and brings its own leading blank.
    const int behind_count = TEXT_COLUMN + 10 + width;
    return {{TEXT_COLUMN, "There are "},
            {TEXT_COLUMN + 10, count_text(count, width), Colour::highlight},
            {behind_count, std::string(what)}};
}

void introduce(std::size_t empty_cells) {
    draw_line(10, count_line(empty_cells, 4, " zero cell frequencies in the table."));
    // The four lines fill rows 12 to 15, above the heading in row 17 and the cell in row 18.
    int row = 12;
    for (const std::string_view line : INSTRUCTIONS) {
        con_put_text(row++, TEXT_COLUMN, line);
    }
    con_put_text(CELL_ROW - 1, 9, "Factor:level");
    if (!out_prints_summaries()) return;
    // Near the end of a page the list starts under a new header, so that its heading is not parted
    // from the cells.
    if (out_lines_left() < 10) out_print_result_header();
    out_print_line("Structural zeros in cell (factor:level) ");
}

/// "1:2  2:1  3:4": the number of each factor with its code.
std::string cell_text(const LoglinTable& table, std::size_t cell) {
    std::string text;
    for (std::size_t factor = 0; factor < table.factors.size(); ++factor) {
        if (factor > 0) text += "  ";
        text += std::to_string(factor + 1) + ':' + std::to_string(table.code_of(cell, factor));
    }
    return text;
}

/// Unlike the other questions, this one takes Enter for no.
Answer ask_about(std::string_view cell) {
    // Two rows are cleared because the previous question may have run on to the second.
    con_clear_lines(CELL_ROW, 2);
    con_put_text(CELL_ROW, CELL_COLUMN, cell, Colour::value);
    // A long cell text moves the whole question to the next row instead of letting it break at the
    // screen edge.
    if (con_get_position().column + QUESTION_WIDTH > SCREEN_COLUMNS) {
        con_set_position(CELL_ROW + 1, CELL_COLUMN);
    }
    con_write_text(" is structural zero? (");
    con_write_text("y", Colour::highlight);
    con_write_text("/");
    con_write_text("n", Colour::highlight);
    con_write_text(") ");
    // Other keys are ignored without a beep until one of the accepted ones arrives.
    while (true) {
        const Key key = con_get_key();
        if (key == Key::esc) return Answer::escape;
        const bool yes = key == key_of('y');
        if (yes || key == key_of('n') || key == Key::enter) {
            con_write_text(yes ? "yes" : "no", Colour::value);
            return yes ? Answer::yes : Answer::no;
        }
    }
}

void print_summary(std::size_t zeros) {
    out_keep_together(7);
    print_line(count_line(zeros, 3, " structural zeros."));
    for (const std::string_view line : NOTE) {
        out_print_line(OutputLine().put(TEXT_COLUMN, line));
    }
    out_skip_lines();
}

void summarize(std::size_t zeros) {
    // Row 10, with the number of empty cells, stays on the screen above the summary.
    con_clear_to_bottom(11);
    draw_line(11, count_line(zeros, 4, " structural zeros."));
    con_put_text(13, TEXT_COLUMN, NOTE[0]);
    con_put_text(14, TEXT_COLUMN, NOTE[1]);
    if (out_prints_summaries()) print_summary(zeros);
    con_wait_key_prompt(15, TEXT_COLUMN);
}

}  // namespace

StructuralZeros llm_define_structural_zeros(const LoglinTable& table) {
    if (out_prints_summaries()) out_skip_lines(2);
    clear_below_table();
    const std::vector<std::size_t> candidates = structural_zero_candidates(table.counts);
    if (candidates.empty()) {
        con_put_text(15, TEXT_COLUMN, "There are no zero cell frequencies in the table.");
        con_wait_key_prompt(16, TEXT_COLUMN);
        return {};
    }
    introduce(candidates.size());
    StructuralZeros zeros;
    for (const std::size_t cell : candidates) {
        const std::string text = cell_text(table, cell);
        const Answer answer = ask_about(text);
        // An empty list is returned, not the zeros so far, so the caller sees the same result as
        // when no cell was marked.
        if (answer == Answer::escape) return {};
        if (answer == Answer::no) continue;
        // The limit is tested only after a yes, so a full list still lets the user answer no to
        // further cells. The yes that exceeds it is not stored, and this way out skips the
        // summary.
        if (zeros.size() == MAX_STRUCTURAL_ZEROS) {
            con_beep();
            con_show_error_line(" Too many structural zeros (max = 100).");
            return zeros;
        }
        zeros.push_back(cell);
        if (out_prints_summaries()) out_print_line(OutputLine().put(CELL_COLUMN, text));
    }
    if (!zeros.empty()) summarize(zeros.size());
    return zeros;
}

}  // namespace zem::loglinear
