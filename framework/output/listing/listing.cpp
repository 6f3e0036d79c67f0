/*
 * Composes lines by column and writes them to the listing page by page. A printed line is padded,
 * folded if the printer needs it, trimmed and handed to out_put_record, and the shared line
 * counter then moves on. When a write fills the page, the next page is started at once with its
 * header. Page breaks asked for by callers go through the same page start, which skips a page that
 * holds nothing but its header.
 */
#include "framework/output/listing/listing.hpp"

#include <algorithm>

#include "framework/console/session/module.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/line_chars.hpp"

namespace zem {
namespace {

constexpr std::string_view LINE_END = "\r\n";
// Must match the number of line ends that start_page writes after the page end, since the line
// counter is set from it.
constexpr int PAGE_HEADER_LINES = 4;
constexpr int LAST_PAGE_NUMBER = 999;
constexpr int JOB_HEADER_LENGTH = 79;

/// Exactly as wide as the page, in the characters that the printer has.
std::string page_wide_text(const OutputLine& line) {
    const OutputControl& control = out_control();
    std::string text = padded(line.text(), control.page_width);
    std::ranges::replace(text, '\0', ' ');
    if (control.printer_chars == PrinterCharacters::folded) {
        std::ranges::transform(text, text.begin(), out_fold_char);
    }
    return text;
}

OutputLine title_line() {
    const OutputControl& control = out_control();
    const DateTimeText now = out_format_date_time();
    OutputLine line(con_module().title);
    // On a page of 79 columns, "PAGE" stands at 72 to 75 and the three-column number at 77 to 79.
    line.put(50, now.date).put(60, now.time).put(control.page_width - 7, "PAGE");
    return line.put(control.page_width - 2, con_format_integer(control.page_number, 3));
}

OutputLine job_header_line() {
    const OutputControl& control = out_control();
    // A page of 132 columns gives an indent of 26, so the header starts in column 27. On a page
    // narrower than 79 the negative indent is raised to 0 below.
    const int indent = control.centre_job_header ? (control.page_width - JOB_HEADER_LENGTH) / 2 : 0;
    return OutputLine().put(std::max(indent, 0) + 1, control.job_header);
}

/// The first page of a run starts where the paper stands.
std::string_view page_end() {
    const OutputControl& control = out_control();
    const bool after_a_page = control.page_started || control.page_number > 1;
    return after_a_page && control.eject_code == EjectCode::form_feed ? "\r\f" : LINE_END;
}

void start_page() {
    OutputControl& control = out_control();
    const bool titled = control.report_style > ReportStyle::brief;
    std::string record(page_end());
    record.append(LINE_END);
    record.append(titled ? page_wide_text(title_line()) : "").append(LINE_END);
    record.append(titled ? page_wide_text(job_header_line()) : "").append(LINE_END);
    record.append(LINE_END);
    // The page number and the line counter move on only after a successful write, so a header that
    // was not written uses up no number.
    if (!out_put_record(record)) return;
    control.page_started = true;
    // The number runs from 1 to 999 and then starts again at 1.
    control.page_number = control.page_number % LAST_PAGE_NUMBER + 1;
    control.line_counter = PAGE_HEADER_LINES;
}

/// On a full page the eject takes the place of the line ends.
void write_with_line_ends(std::string text, int count) {
    if (!out_output_on()) return;
    // With 2 lines left, a skip of 5 just ejects the page; the other 3 are not carried over to the
    // next one.
    const bool fills_page = count >= out_lines_left();
    for (int line = 0; line < count && !fills_page; ++line) {
        text += LINE_END;
    }
    if (!out_put_record(text)) return;
    out_control().line_counter += count;
    if (fills_page) start_page();
}

}  // namespace

OutputLine& OutputLine::put(int column, std::string_view text) {
    // The column moves on by the full length of the text, even where clipping drops some or all of
    // it, so a following append keeps its place.
    column_ = column + static_cast<int>(text.size());
    const int first = std::max(column, 1);
    const int last = std::min(column_ - 1, OUTPUT_LINE_LENGTH);
    if (first > last) return *this;
    if (std::ssize(text_) < last) text_.resize(last, ' ');
    const int count = last - first + 1;
    // Putting "abcd" at column -1 drops the two characters before column 1 and writes "cd" in
    // columns 1 and 2. Text further right stays as it was.
    text_.replace(first - 1, count, text.substr(first - column, count));
    return *this;
}

OutputLine& OutputLine::append(std::string_view text) {
    return put(column_, text);
}

OutputLine& OutputLine::append_trimmed(std::string_view text) {
    return append(trim(text));
}

OutputLine& OutputLine::fill(int column, int count, char character) {
    return put(column, std::string(std::max(count, 0), character));
}

OutputLine& OutputLine::move_to(int column) {
    column_ = column;
    return *this;
}

void out_print_line(const OutputLine& line) {
    const std::string text = page_wide_text(line);
    const std::string_view trimmed = trim_end(text);
    // A blank line goes out as spaces across the whole page width, not as an empty text.
    write_with_line_ends(trimmed.empty() ? text : std::string(trimmed), 1);
}

void out_print_line(std::string_view text) {
    out_print_line(OutputLine(text));
}

void out_skip_lines(int count) {
    if (count > 0) write_with_line_ends({}, count);
}

void out_new_page() {
    const OutputControl& control = out_control();
    const bool only_header = control.page_started && control.line_counter == PAGE_HEADER_LINES;
    if (out_output_on() && !only_header) start_page();
}

int out_lines_left() {
    return out_control().lines_per_page - out_control().line_counter;
}

int out_lines_on_fresh_page() {
    return out_control().lines_per_page - PAGE_HEADER_LINES;
}

void out_keep_together(int lines) {
    // A block longer than a fresh page still gets a new page here, and then runs over its end.
    if (lines > out_lines_left()) out_new_page();
}

void con_put_unweighted_count(OutputLine& line, std::int64_t cases) {
    line.append("      (before weighting:").append(con_format_integer(cases, 6)).append(")");
}

}  // namespace zem
