/*
 * Prints part of a sheet into the listing, cut first into blocks of columns that fit the page
 * width and then into pages of rows. A ColumnBlock composes the head, rows and foot as finished
 * lines, and wraps long cells onto further lines. Each page is gathered in full before it is
 * printed, so that its length is known and it can be kept together. Both loops stop early when
 * output goes off.
 */
#include "framework/output/sheet/sheet_printing.hpp"

#include <algorithm>

#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/line_chars.hpp"
#include "framework/output/listing/listing.hpp"

namespace zem {
namespace {

using Lines = std::vector<std::string>;

void append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// The text is a view that framed_lines shortens piece by piece, so the string behind it must live
// until that call returns.
struct PrintedCell {
    std::string_view text;
    bool left_aligned = true;
};

/// Takes from the text what fits, up to a blank where there is one.
std::string_view take_line(std::string_view& text, std::size_t room) {
    // The search includes the position just past the room, so a word that ends exactly at the edge
    // stays whole: "alpha beta" with room 5 gives "alpha" and leaves "beta". Without a usable
    // blank the word itself is cut.
    std::size_t length = text.size() <= room ? text.size() : text.rfind(' ', room);
    if (length == 0 || length == std::string_view::npos) length = std::min(room, text.size());
    const std::string_view line = text.substr(0, length);
    text = trim(text.substr(length));
    return line;
}

/// One line, or as many as the longest text needs.
Lines framed_lines(std::vector<PrintedCell> cells, std::span<const int> widths) {
    const char side = con_select_line_chars().vertical;
    Lines lines;
    // Runs at least once, so a row of empty cells still gets its line. Cells that have run out are
    // filled with blanks while longer ones go on.
    do {
        std::string& line = lines.emplace_back(1, side);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string_view piece = take_line(cells[i].text, widths[i] - 2);
            line += out_cell_field(piece, widths[i], cells[i].left_aligned) + side;
        }
    } while (std::ranges::any_of(cells, [](PrintedCell cell) { return !cell.text.empty(); }));
    return lines;
}

/// The columns that are printed side by side.
class ColumnBlock {
public:
    ColumnBlock(const SheetTexts& texts, SheetSpan columns, std::vector<int> widths)
        : texts_(texts), columns_(columns), widths_(std::move(widths)), box_(title_box()) {
        // Titles wider than the table stretch its last column; the opposite case is settled in
        // title_box.
        out_widen_to_frame(widths_, out_framed_width(box_));
    }

    /// All that stands above the rows.
    Lines head() const {
        const std::vector<int>& box = box_;
        Lines lines{con_rule_line({}, box)};
        const auto& words = con_module().words;
        for (std::size_t i = 0; i < std::size(words); ++i) {
            const std::string title = i < texts_.titles.size() ? texts_.titles[i] : "";
            // A module word and the title of the same index share a line, and none is spent where
            // both are empty.
            if (words[i].empty() && title.empty()) continue;
            append(lines, framed_lines({{trim(words[i])}, {title}}, box));
        }
        lines.push_back(con_rule_line(box, widths_));
        for (int line = 0; line < texts_.heading_lines(); ++line) {
            append(lines, across(&TextColumn::heading, line));
        }
        if (texts_.heading_lines() > 0) lines.push_back(con_rule_line(widths_, widths_));
        return lines;
    }

    Lines row(int index) const {
        Lines lines = across(&TextColumn::cells, index);
        // Position 0 is the rule and 1 the blank before the label, so the star shifts nothing.
        // Only the first line of a wrapped row gets it.
        if (texts_.marked[index]) lines.front()[1] = '*';
        return lines;
    }

    std::string foot() const { return con_rule_line(widths_, {}); }

private:
    // The member pointer chooses between headings and cells, so both are wrapped and aligned by
    // the same code.
    Lines across(Lines TextColumn::*part, int index) const {
        std::vector<PrintedCell> cells{{(texts_.labels.*part)[index]}};
        for (int column = columns_.first; column < columns_.end(); ++column) {
            const TextColumn& texts = texts_.columns[column];
            cells.push_back({(texts.*part)[index], texts.left_aligned});
        }
        return framed_lines(std::move(cells), widths_);
    }

    /// The module's words stand above the labels, unless that leaves the titles too little room.
    std::vector<int> title_box() const {
        constexpr int RULES = 3;
        constexpr int WORD_CELL = 10;
        const int room = std::max(out_control().page_width - RULES, 2 * WORD_CELL);
        const int titles = out_title_width(texts_);
        int words = WORD_CELL;
        for (const std::string_view word : con_module().words) {
            words = std::max(words, static_cast<int>(trim(word).size()) + 2);
        }
        if (widths_.front() + titles <= room) words = std::max(words, widths_.front());
        // Widens the titles to the right edge of the table. On a page of 80 with widths 12, 10, 10
        // and 10 the table is 47 wide; short words and titles of 25 give a box of 12 and 32, again
        // 47 with its three rules.
        const int to_table_edge = out_framed_width(widths_) - RULES - words;
        return {words, std::min(std::max({titles, to_table_edge, WORD_CELL}), room - words)};
    }

    const SheetTexts& texts_;
    SheetSpan columns_;
    std::vector<int> widths_;
    // Declared last because title_box reads texts_ and widths_ while the members are being
    // initialized.
    std::vector<int> box_;
};

/// A round number where the page is long enough: 40 on one of 60 lines.
int most_rows_on_page() {
    const int lines = out_control().lines_per_page;
    const int round = (lines - 11) / 10 * 10;
    // On a page of 20 lines the division gives 0. The whole length is returned instead, and the
    // room in out_print_sheet_rows sets the limit.
    return round > 0 ? round : lines;
}

void print_on_one_page(const Lines& lines) {
    // More lines left than a fresh page offers means that the page has not had its header yet.
    const bool page_lacks_header = out_lines_left() > out_lines_on_fresh_page();
    if (page_lacks_header) out_new_page();
    // One line more than the text, for the space that follows it.
    out_keep_together(static_cast<int>(lines.size()) + 1);
    for (const std::string& line : lines) {
        out_print_line(line);
    }
    out_skip_lines();
}

void out_print_sheet_rows(const ColumnBlock& block, SheetSpan rows, std::string_view footnote) {
    constexpr int RULE_FOOTNOTE_AND_SPACE = 3;
    const int room = out_lines_on_fresh_page() - RULE_FOOTNOTE_AND_SPACE;
    int row = rows.first;
    // Runs once even without rows, which prints the head and the foot alone.
    do {
        Lines lines = block.head();
        for (int count = 0; row < rows.end() && count < most_rows_on_page(); ++count, ++row) {
            const Lines next = block.row(row);
            // The first row is taken however tall it is, or the loop would never get past it. A
            // row that does not fit leaves by the break before the counter moves, and so opens the
            // next page.
            if (count > 0 && std::ssize(lines) + std::ssize(next) > room) break;
            append(lines, next);
        }
        lines.push_back(block.foot());
        // Only the last page of a block carries the footnote.
        if (row == rows.end() && !footnote.empty()) lines.emplace_back(footnote);
        print_on_one_page(lines);
    } while (row < rows.end() && out_output_on());
}

}  // namespace

void con_print_case_table(const SheetTexts& texts, SheetSpan rows, SheetSpan columns) {
    const SheetWidths widths(texts, out_control().page_width);
    do {
        // At least one column is taken while there are any, so the rest shrinks each time: of 9
        // columns where 4 fit, {0, 4} is printed and {4, 5} remains.
        const SheetSpan block{columns.first, widths.columns_that_fit(columns)};
        out_print_sheet_rows(ColumnBlock(texts, block, widths.cells(block)), rows, texts.footnote);
        columns = {block.end(), columns.count - block.count};
    } while (columns.count > 0 && out_output_on());
}

void out_print_sheet(const ResultsSheetCall& sheet) {
    if (!out_output_on()) return;
    const SheetTexts texts = out_sheet_texts(sheet);
    con_print_case_table(texts, {0, texts.row_count()}, {0, texts.column_count()});
}

}  // namespace zem
