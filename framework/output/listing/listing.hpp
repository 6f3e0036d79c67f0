#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/output/listing/output_control.hpp"

/// Nothing here does anything while output is off.
namespace zem {

inline constexpr int OUTPUT_LINE_LENGTH = 220;

/// One line of the listing, composed by column. Columns count from 1, and every put is clipped.
class OutputLine {
public:
    OutputLine() = default;
    explicit OutputLine(std::string_view text) { put(1, text); }

    /// Each of these leaves the current column behind what it wrote.
    OutputLine& put(int column, std::string_view text);
    OutputLine& append(std::string_view text);
    OutputLine& append_trimmed(std::string_view text);
    OutputLine& fill(int column, int count, char character);

    int column() const { return column_; }
    OutputLine& move_to(int column);

    /// Up to the last column written.
    std::string_view text() const { return text_; }

private:
    std::string text_;
    int column_ = 1;
};

/// Writes the line; a full page is ejected and the next one gets its header.
void out_print_line(const OutputLine& line);
void out_print_line(std::string_view text);

void out_skip_lines(int count = 1);

/// Ends the page unless it holds only its header.
void out_new_page();

/// The lines that can still be written on this page, and on one that holds only its header.
int out_lines_left();
int out_lines_on_fresh_page();

/// Starts a new page unless that many more lines fit on this one.
void out_keep_together(int lines);

/// "      (before weighting:", the count and ")".
void con_put_unweighted_count(OutputLine& line, std::int64_t cases);

}  // namespace zem
