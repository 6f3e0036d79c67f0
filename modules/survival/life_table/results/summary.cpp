/*
 * Presents one Summary in two forms: on the screen at fixed rows, and in the listing line by line.
 * Both forms take the title, the variables and the counts from the same structure and format
 * percentages through percent_text. Only the screen follows CountsLayout; the listing lines its
 * counts up in one column.
 */
#include "modules/survival/life_table/results/summary.hpp"

#include <algorithm>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/result_header.hpp"

namespace zem::survival {
namespace {

constexpr int SCREEN_MARGIN = 6;
constexpr int LISTING_MARGIN = 3;
constexpr int COUNT_WIDTH = 6;
constexpr int LISTED_COUNT_COLUMN = 39;
constexpr std::string_view TOTAL_LABEL = "Total number of valid observations: ";

// The trimmed text is padded back to its former length, so what follows, such as the percentage,
// starts in the same column under either alignment.
void draw_count(std::int64_t count, int width, bool at_left) {
    const std::string text = count_text(count, width);
    con_write_text(at_left ? padded(trim(text), static_cast<int>(text.size())) : text,
                   Colour::value);
}

void draw_percent(double percent) {
    con_write_text(" (");
    con_write_text(percent_text(percent), Colour::value);
    con_write_text("%)");
}

void draw_counts(const Summary& summary) {
    const CensoringCounts& counts = summary.counts;
    const CountsLayout& layout = summary.layout;
    con_put_text(7, SCREEN_MARGIN, TOTAL_LABEL);
    draw_count(counts.total(), COUNT_WIDTH, layout.total_at_left);
    if (summary.cases_before_weighting) con_show_unweighted_count(*summary.cases_before_weighting);

    // The label fills columns 10 to 21, a six-column count 22 to 27 and the percentage with its
    // brackets 28 to 37. A longer label or a wider count would soon run into the censored part at
    // column 42.
    con_put_text(8, 10, "uncensored: ");
    draw_count(counts.complete, COUNT_WIDTH, layout.parts_at_left);
    draw_percent(counts.percent_complete());
    con_put_text(8, 42, layout.censored_label);
    draw_count(counts.censored, layout.censored_width, layout.parts_at_left);
    draw_percent(counts.percent_censored());
}

/// The label ends where the count begins.
OutputLine count_line(std::string_view label, std::int64_t count) {
    // Justifying to 38 columns puts the count in columns 39 to 44 for the total and for both
    // parts. TOTAL_LABEL, the longest label, has 36 characters and still fits.
    OutputLine line(right_justified(label, LISTED_COUNT_COLUMN - 1));
    return line.append(count_text(count, COUNT_WIDTH));
}

void print_part(std::string_view label, std::int64_t count, double percent) {
    out_print_line(count_line(label, count).append(" (" + percent_text(percent) + "%)"));
}

void print_counts(const Summary& summary) {
    const CensoringCounts& counts = summary.counts;
    OutputLine total = count_line(TOTAL_LABEL, counts.total());
    if (summary.cases_before_weighting)
        con_put_unweighted_count(total, *summary.cases_before_weighting);
    out_print_line(total);
    print_part("uncensored: ", counts.complete, counts.percent_complete());
    print_part("censored: ", counts.censored, counts.percent_censored());
}

}  // namespace

// Six date variables have no single name to show, so a fixed phrase takes its place. Otherwise
// front() needs at least one time variable, which holds once times.complete() is true.
std::vector<VariableLine> describe_variables(const TimeSettings& times) {
    return {
        {"Variable: ", times.from_dates() ? "number of days computed from data"
                                          : dat_variable(times.variables.front()).name},
        {"Variable with censoring indicator: ", dat_variable(times.censoring_variable).name},
    };
}

void draw_summary(const Summary& summary) {
    con_put_text(2, SCREEN_MARGIN, summary.title);
    // Rows 4, 5 and 6 are all there is before the total on row 7, hence the limit of three
    // variables.
    int row = 4;
    for (const VariableLine& line : summary.variables) {
        con_put_text(row++, SCREEN_MARGIN + line.indent, line.role);
        con_write_text(line.name, Colour::value);
    }
    draw_counts(summary);
}

void print_summary(const Summary& summary) {
    constexpr int NAME_WIDTH = 13;
    out_print_result_header();
    out_skip_lines();
    out_print_line(OutputLine().put(LISTING_MARGIN, summary.title));
    out_skip_lines();
    for (const VariableLine& variable : summary.variables) {
        OutputLine line;
        line.put(LISTING_MARGIN + variable.indent, variable.role);
        // Taken before the name is appended, so the note's column lies 13 past the start of the
        // name, however short the name is.
        const int note_column = line.column() + NAME_WIDTH;
        line.append(variable.name);
        if (!variable.printed_note.empty()) line.put(note_column, variable.printed_note);
        out_print_line(line);
        out_skip_lines();
    }
    print_counts(summary);
    out_skip_lines();
}

// The largest percentage, 100.00, takes exactly the six columns.
std::string percent_text(double percent) {
    return con_format_real(percent, {.width = 6, .decimals = 2});
}

}  // namespace zem::survival
