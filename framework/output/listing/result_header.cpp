/*
 * Prints what stands above the results: the data file and its size, the variables used, and the
 * selection and weighting in force. The variable list is compact or detailed depending on the
 * report style and on what the data file describes. Both forms go through PrintedBox, which counts
 * the lines left on the page and closes and reopens its frame around page breaks. The public
 * functions leave at once when output is off.
 */
#include "framework/output/listing/result_header.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/console/session/session_state.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/output/listing/line_chars.hpp"
#include "framework/output/listing/listing.hpp"

namespace zem {
namespace {

// Counts one side along with 25 inner columns, so three cells and the first side make 79 columns,
// the same as BOX_WIDTH.
constexpr int VARIABLE_CELL_WIDTH = 26;
constexpr int BOX_WIDTH = 79;
constexpr int NAME_LENGTH = 8;

/// A framed list that is closed at the foot of a page and opened again on the next.
class PrintedBox {
public:
    explicit PrintedBox(std::vector<int> cell_widths) : cell_widths_(std::move(cell_widths)) {}

    /// Lines that belong together stay on one page, unless no page could hold them.
    void print(std::span<const OutputLine> lines) {
        const int count = static_cast<int>(lines.size());
        // The 2 stands for the top and bottom rules. A group too long for a fresh page skips this
        // step and is broken wherever the page ends, through the check for each line below.
        if (count + 2 <= out_lines_on_fresh_page()) make_room(count);
        // Taken by copy, since with_sides draws into the line and the caller's lines are const.
        for (OutputLine line : lines) {
            make_room(1);
            if (!open_) out_print_line(con_rule_line({}, cell_widths_));
            open_ = true;
            out_print_line(with_sides(line));
        }
    }

    void close() {
        // A box that never got a line prints no rule.
        if (open_) out_print_line(con_rule_line(cell_widths_, {}));
        open_ = false;
    }

private:
    void make_room(int lines) {
        // An open box still needs its bottom rule, a closed one both rules. With 10 lines left, 9
        // more fit into an open box but not into a closed one.
        const int rules = open_ ? 1 : 2;
        if (lines + rules <= out_lines_left()) return;
        close();
        // If the closing rule filled the page, the next one has already been started; out_new_page
        // then sees only a header and adds no empty page.
        out_new_page();
    }

    OutputLine& with_sides(OutputLine& line) const {
        const char side = con_select_line_chars().vertical;
        line.fill(1, 1, side);
        for (const int width : cell_widths_) {
            // The column stands just behind the last side, so cells of 25 put sides at 1, 27, 53
            // and 79, where con_rule_line has its corners and tees. Text already in those columns
            // is overwritten.
            line.fill(line.column() + width, 1, side);
        }
        return line;
    }

    std::vector<int> cell_widths_;
    bool open_ = false;
};

std::string missing_code_text(const Variable& variable, int width) {
    const double code = variable.missing_code;
    // A whole code is shown without decimals, any other with three.
    const int decimals = code == std::trunc(code) ? 0 : 3;
    return con_format_real(code,
                           {.width = width, .decimals = decimals, .fractions_fill_width = true});
}

void print_compact_list(std::span<const int> variables) {
    const int count = static_cast<int>(variables.size());
    // A page of 79 columns gives 81 / 26 = 3 cells, and a list of two variables a box of two. The
    // list must not be empty: the upper bound of the clamp would fall below 1.
    const int cells = std::clamp((out_control().page_width + 2) / VARIABLE_CELL_WIDTH, 1, count);
    PrintedBox box(std::vector<int>(cells, VARIABLE_CELL_WIDTH - 1));
    for (int first = 0; first < count; first += cells) {
        OutputLine line;
        // The last row may run out of variables; its remaining cells stay blank but still get
        // their sides.
        for (int cell = 0; cell < cells && first + cell < count; ++cell) {
            const int number = variables[first + cell];
            const Variable& variable = dat_variable(number);
            // Entries start at columns 3, 29 and 55, two columns behind the side of their cell.
            line.put(3 + cell * VARIABLE_CELL_WIDTH, con_format_integer(number, 3));
            line.append(" " + padded(variable.name, NAME_LENGTH));
            line.append(" (" + missing_code_text(variable, 8) + ")");
        }
        box.print({&line, 1});
    }
    box.close();
}

OutputLine variable_line(int number, std::string_view lead) {
    const Variable& variable = dat_variable(number);
    OutputLine line;
    line.put(3, lead).append(con_format_integer(number, 3)).append(": " + variable.name);
    line.put(23, variable.long_label);
    // Put after the label on purpose of order: a label of more than 42 characters is overwritten
    // from column 65 on.
    return line.put(65, "MD: " + missing_code_text(variable, 9));
}

OutputLine text_value_line(const TextValueRecord& value) {
    const NumberFormat format{.width = 8, .decimals = 7, .whole_without_point = true, .digits = 7};
    OutputLine line;
    line.put(17, con_format_real(con_real4_to_real8(value.code), format));
    return line.put(27, value.text).put(38, value.long_text);
}

void out_print_variable_details(std::span<const int> variables, bool with_text_values) {
    PrintedBox box({BOX_WIDTH - 2});
    for (const int number : variables) {
        // A variable and its text values form one group, so the box keeps them on one page where
        // they fit.
        std::vector lines{variable_line(number, with_text_values ? "var. " : "var.")};
        if (with_text_values) {
            std::ranges::transform(dat_variable(number).text_values, std::back_inserter(lines),
                                   text_value_line);
        }
        box.print(lines);
    }
    box.close();
}

void print_condition() {
    const SelectionCondition& condition = dat_selection();
    OutputLine heading("CASE SELECTION CONDITION: ");
    if (!condition.changed) heading.append(con_session().selection_file_name);
    out_print_line(heading);
    out_print_line(condition.include ? " Include if:" : " Exclude if:");
    // Trailing blanks are cut first, so they cause no empty lines. The rest is split by length
    // alone, even within a word.
    const std::string_view text = trim_end(condition.text);
    for (std::size_t start = 0; start < text.size(); start += CONDITION_LINE_LENGTH) {
        out_print_line(OutputLine().put(3, text.substr(start, CONDITION_LINE_LENGTH)));
    }
}

}  // namespace

void out_print_result_header() {
    if (!out_output_on()) return;
    constexpr int COUNTS_WIDTH = 36;
    const DataFile& file = dat_current_file();
    out_new_page();
    out_skip_lines();

    OutputLine line("data file: ");
    line.append_trimmed(con_session().data_file_name).append("   ");
    // On a page of 79 columns the counts move to a line of their own once the file name has 29
    // characters or more. They then start in column 12, below the name.
    if (line.column() + COUNTS_WIDTH > out_control().page_width) {
        out_print_line(line);
        line = OutputLine().move_to(12);
    }
    out_print_line(line.append("[ " + std::to_string(file.case_count()) + " cases with " +
                               std::to_string(file.variable_count()) + " variables ]"));
    out_print_line(file.description().header);
    out_skip_lines();
}

void out_print_variable_list(std::span<const int> variables) {
    if (!out_output_on() || variables.empty()) return;
    // Looks at all variables of the file, not just those listed, so the form of the list does not
    // change with the choice of variables.
    const std::vector<Variable>& all = dat_current_file().description().variables;
    const bool has_labels =
        std::ranges::any_of(all, [](const Variable& v) { return !v.long_label.empty(); });
    const bool has_texts =
        std::ranges::any_of(all, [](const Variable& v) { return !v.text_values.empty(); });
    const ReportStyle style = out_control().report_style;
    // Below medium the list is compact, as it is for a file without labels and text values. Medium
    // prints details without the text values, and the long form adds them if the file has any.
    if (style < ReportStyle::medium || !(has_labels || has_texts)) {
        print_compact_list(variables);
    } else {
        out_print_variable_details(variables, has_texts && style == ReportStyle::long_form);
    }
    out_skip_lines();
}

void con_print_selection_header(bool weights_apply) {
    if (!out_output_on()) return;
    if (dat_selection_active()) print_condition();
    // The weight variable is looked up only while weighting is on and the caller says that it
    // applies.
    if (dat_weight().on && weights_apply) {
        out_print_line(
            OutputLine("Cases weighted by ").append(dat_variable(dat_weight().variable).name));
    }
}

}  // namespace zem
