/*
 * Prints the descriptive lines of a listing: variable names, codes with their text values, and a
 * note on oversized cases. Lists of names and codes collect in a WrappedList, which prints a line
 * whenever the next item would not fit; the caller prints the last one.
 */
#include "modules/common/results/listing_lines.hpp"

#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem {
namespace {

constexpr std::string_view CODES_LABEL = " Codes: ";
constexpr int LIST_COLUMN = 9;
constexpr int CODE_WIDTH = 4;

/// Items in cells of one width, on as many lines as the page needs.
class WrappedList {
public:
    struct Cells {
        int first_column;
        int width;
        int room_needed;  ///< between the start of a cell and the edge of the page
    };

    // Only the first line has the label and starts at first_column; later lines start at
    // LIST_COLUMN.
    WrappedList(std::string_view label, Cells cells)
        : line_(label), cells_(cells), column_(cells.first_column) {}

    void add(std::string_view item) {
        // Tested before the item is placed. On a page 80 wide, cells of 14 from column 9 start at
        // 9, 23, 37, 51 and 65; the next would need 79 + 14 = 93, so it opens a new line.
        if (out_control().page_width < column_ + cells_.room_needed) print_line();
        line_.put(column_, item);
        column_ += cells_.width;
    }

    void print_line() {
        out_print_line(line_);
        line_ = {};
        column_ = LIST_COLUMN;
    }

private:
    OutputLine line_;
    Cells cells_;
    int column_;
};

}  // namespace

void print_variable_line(std::string_view text, int name_column, int variable) {
    out_print_line(OutputLine(text).put(name_column, dat_variable(variable).name));
}

void print_name_list(std::string_view text, int first_column, std::span<const int> variables) {
    WrappedList list(text, {.first_column = first_column, .width = 9, .room_needed = 12});
    for (const int variable : variables)
        list.add(dat_variable(variable).name);
    // Prints the line still being filled, without which the last names would be lost. An empty
    // list prints the text alone.
    list.print_line();
}

void print_code_list(const Variable& variable, std::span<const int> codes) {
    WrappedList list(CODES_LABEL, {.first_column = LIST_COLUMN, .width = 14, .room_needed = 14});
    for (const int code : codes) {
        const auto text = code_text_value(variable, code);
        list.add(con_format_integer(code, CODE_WIDTH) + (text ? "=" + *text : ""));
    }
    list.print_line();
}

void print_described_codes(const Variable& variable, std::span<const DescribedCode> codes) {
    OutputLine line(CODES_LABEL);
    for (const auto& [code, description] : codes) {
        line.put(LIST_COLUMN, con_format_integer(code, CODE_WIDTH));
        if (const auto text = code_text_value(variable, code))
            line.append(" = " + padded(*text, 8));
        out_print_line(line.append("  ").append(description));
        // Clears the label too, so it stands only before the first code. With no codes nothing is
        // printed.
        line = {};
    }
}

}  // namespace zem

namespace zem {

void note_oversized_cases(std::int64_t cases) {
    if (cases == 0) return;
    const std::string note = " NOTE: " + std::to_string(cases) +
                             " case(s) with values above 1E15 were taken as missing. ";
    out_print_line(note);
    con_show_message_line(note);
}

}  // namespace zem
