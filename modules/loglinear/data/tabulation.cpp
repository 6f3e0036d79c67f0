/*
 * Turns a table specification into a counted table, or tells the user why there is none. The pass
 * over the data file does the counting and returns how it ended. That end is then reported, and it
 * decides whether the counts may be used. A usable table must still pass the test for empty cells
 * before it is handed on with its factors.
 */
#include "modules/loglinear/data/tabulation.hpp"

#include <string>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/typed_table.hpp"
#include "modules/loglinear/data/frequency_pass.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {
namespace {

constexpr int NOTE_ROW = 15;
constexpr int MESSAGE_ROW = 23;

// Clears from the message row down, so a second line from an earlier message cannot remain.
// Padding to the screen width gives the whole row the message colour.
void show_message(std::string_view text) {
    con_clear_to_bottom(MESSAGE_ROW);
    con_put_text(MESSAGE_ROW, 1, padded(text, SCREEN_COLUMNS), Colour::message);
    con_beep();
}

void refuse_table(std::string_view reason) {
    show_message(reason);
    con_wait_key_prompt(MESSAGE_ROW + 1, 1);
}

void warn_of_duplicates() {
    show_message(
        "WARNING: Some cells in the table are referenced more than once in the data file.");
    con_put_text(MESSAGE_ROW + 1, 1,
                 padded(" Duplicated references were ignored.  Press any key to continue ...",
                        SCREEN_COLUMNS),
                 Colour::message);
    con_read_key();
}

bool proceeds_with_surplus() {
    show_message(" More frequencies in data file than expected based on table specification.");
    con_put_text(MESSAGE_ROW + 1, 1, " Proceed anyway ?", Colour::message);
    return con_ask_yes_no() == Answer::yes;
}

/// Tells the user how the pass ended. True when its table may be used.
bool report_end(const CountedTable& counted) {
    // Only the first three ends can yield a table: a complete pass at once, duplicates after a
    // warning, and a surplus if the user agrees. The others fall out of the switch to the refusal
    // below.
    switch (counted.end) {
        case CountingEnd::complete:
            return true;
        case CountingEnd::duplicated_cells:
            warn_of_duplicates();
            return true;
        case CountingEnd::surplus_values:
            return proceeds_with_surplus();
        case CountingEnd::negative_frequency:
            refuse_table(" A negative frequency was detected; check your data file.");
            break;
        case CountingEnd::missing_count:
            refuse_table(
                dat_missing_count_text(counted.missing.case_number, counted.missing.variable));
            break;
        case CountingEnd::case_passed_over:
            refuse_table(dat_passed_over_text(counted.missing.case_number));
            break;
        case CountingEnd::too_few_counts:
            refuse_table(" The data file ends after " + std::to_string(counted.missing.counts) +
                         " counts; the table has " + std::to_string(counted.counts.size()) +
                         " cells.");
            break;
        // Nothing is shown here, because the user made the break or the read error has already
        // been reported.
        case CountingEnd::broken:
            break;
    }
    return false;
}

}  // namespace

std::optional<LoglinTable> llm_tabulate_table(const LoglinSpec& spec) {
    const HelpPage help(TABLE_HELP);
    // Worked out from the levels before the pass, since both the opening note and the refusal for
    // empty cells quote it.
    const std::string cells = count_text(TableShape(levels_of(spec.factors)).cells(), 4);
    show_note(NOTE_ROW, " Initializing table with " + cells + " elements");
    show_note(NOTE_ROW, " Processing data file ...");
    CountedTable counted = count_frequencies(spec);
    clear_note(NOTE_ROW);
    // The end is judged first, so an incomplete table is refused for its real cause and not for
    // the cells it left empty.
    if (!report_end(counted)) return std::nullopt;
    if (has_too_many_empty_cells(counted.counts)) {
        refuse_table(" There are too many empty cells in the table (" +
                     count_text(count_empty_cells(counted.counts), 4) + " out of " + cells + ") ");
        return std::nullopt;
    }
    // The counts are moved out, so counted.counts must not be read after this. The structural
    // zeros start out empty for each new table.
    return LoglinTable{.factors = spec.factors, .counts = std::move(counted.counts)};
}

}  // namespace zem::loglinear
