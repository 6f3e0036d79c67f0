/*
 * Fits a sheet to the screen and paints it. out_fit_sheet_view sets how many rows and columns
 * show, and must run before out_draw_sheet, whose painter takes the visible part as it finds it.
 * The painter works downwards with one running line number, which each rule and each row moves on.
 * Drawing the sheet clears the screen, so the key lines are written after it.
 */
#include "framework/output/sheet/sheet_screen.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/line_chars.hpp"

namespace zem {
namespace {

constexpr int SHORT_SCREEN_LINES = 25;

/// Three titles, two headings, four rules and the key line.
constexpr int USUAL_OTHER_LINES = 10;

// Titles and headings each bring a rule of their own, but only where they exist. Three titles and
// two heading lines make 4 + 3 + 3 = 10, the usual number; a sheet with neither needs 3.
int lines_besides_rows(const SheetTexts& texts) {
    const auto with_rule = [](int lines) { return lines > 0 ? lines + 1 : 0; };
    constexpr int TOP_BOTTOM_AND_KEYS = 3;
    return with_rule(static_cast<int>(texts.titles.size())) + with_rule(texts.heading_lines()) +
           TOP_BOTTOM_AND_KEYS;
}

/// Draws the sheet line by line from the top of the screen.
class SheetPainter {
public:
    // columns_ is declared before widths_, which is computed from it. Only the visible columns
    // have a width here.
    SheetPainter(const SheetTexts& texts, const ListCursor& view)
        : texts_(texts),
          view_(view),
          columns_(visible_part(view.columns)),
          widths_(SheetWidths(texts, SCREEN_COLUMNS).cells(columns_)) {
        if (!texts.titles.empty()) {
            // The added 2 are the side rules of the title box; the frame never grows past the
            // screen for a long title.
            out_widen_to_frame(widths_, std::min(out_title_width(texts) + 2, SCREEN_COLUMNS));
        }
    }

    void draw() {
        // The titles are drawn while the argument is evaluated, so they stand above this rule.
        // Without titles the box is empty and the rule becomes the top edge.
        rule(draw_titles(), widths_);
        if (texts_.heading_lines() > 0) {
            draw_headings();
            rule(widths_, widths_);
        }
        const int top = line_;
        const SheetSpan rows = visible_part(view_.rows);
        for (int row = rows.first; row < rows.end(); ++row) {
            draw_row(row);
        }
        // line_ already points below the last row, hence the step back.
        draw_scroll_marks(top, line_ - 1);
        rule(widths_, {});
    }

private:
    void rule(std::span<const int> above, std::span<const int> below) {
        con_put_text(line_++, 1, con_rule_line(above, below, con_graphic_line_chars()),
                     Colour::frame);
    }

    void begin_line() { con_put_text(line_++, 1, U"│"_cp, Colour::frame); }

    static void cell(std::string_view text, int width, bool left_aligned, Colour colour) {
        // Only the text is cut, and the sign for it takes the place of the right-hand blank: at a
        // width of 10, a text of 12 characters shows 8 and then the sign.
        std::string field = out_cell_field(text.substr(0, width - 2), width, left_aligned);
        if (std::ssize(text) > width - 2) field.back() = U'»'_cp;
        con_write_text(field, colour);
        con_write_text(U"│"_cp, Colour::frame);
    }

    // Entry 0 belongs to the labels. With column 3 the first one visible, column 4 is entry 2.
    int width_of(int column) const { return widths_[1 + column - columns_.first]; }

    /// Gives the cells of the title box: none without titles.
    std::vector<int> draw_titles() {
        if (texts_.titles.empty()) return {};
        // One cell as wide as the whole table: widths 12, 10 and 10 are framed in 36, so the box
        // is 34 and its edges meet those below.
        const std::vector box{out_framed_width(widths_) - 2};
        rule({}, box);
        for (const std::string& title : texts_.titles) {
            begin_line();
            cell(title, box.front(), true, Colour::value);
        }
        return box;
    }

    void draw_headings() {
        for (int line = 0; line < texts_.heading_lines(); ++line) {
            begin_line();
            cell(texts_.labels.heading[line], widths_.front(), true, Colour::normal);
            for (int column = columns_.first; column < columns_.end(); ++column) {
                const TextColumn& texts = texts_.columns[column];
                cell(texts.heading[line], width_of(column), texts.left_aligned, Colour::normal);
            }
        }
    }

    void draw_row(int row) {
        const bool marked = texts_.marked[row];
        begin_line();
        cell(texts_.labels.cells[row], widths_.front(), true,
             marked ? Colour::highlight : Colour::normal);
        for (int column = columns_.first; column < columns_.end(); ++column) {
            // The current cell keeps its own colour in a marked row too, so that the cursor stays
            // visible there.
            const bool current = row == view_.rows.current && column == view_.columns.current;
            const Colour resting = marked ? Colour::highlight : Colour::value;
            const TextColumn& texts = texts_.columns[column];
            cell(texts.cells[row], width_of(column), texts.left_aligned,
                 current ? Colour::prompt : resting);
        }
        // begin_line has moved line_ on, so the row just drawn is one above. Column 2 is the blank
        // before the label.
        if (marked) con_put_text(line_ - 1, 2, "*", Colour::highlight);
    }

    /// On the sides that have more beyond them.
    void draw_scroll_marks(int top, int bottom) const {
        // Screen columns count from 1, so the framed width is also the column of the right edge.
        // The sideways arrows sit on the rule above the first row, the left one where the labels
        // end.
        const int right = out_framed_width(widths_);
        const SheetSpan rows = visible_part(view_.rows);
        const auto mark = [](bool more, int row, int column, std::string_view arrow) {
            if (more) con_put_text(row, column, arrow, Colour::highlight);
        };
        mark(rows.first > 0, top, right, U"▲"_cp);
        mark(rows.end() < texts_.row_count(), bottom, right, U"▼"_cp);
        mark(columns_.first > 0, top - 1, widths_.front() + 2, U"◄"_cp);
        mark(columns_.end() < texts_.column_count(), top - 1, right, U"►"_cp);
    }

    const SheetTexts& texts_;
    const ListCursor& view_;
    SheetSpan columns_;
    std::vector<int> widths_;
    int line_ = 1;
};

// Padding to the full width covers whatever key line stood there before.
void draw_last_row(std::string_view keys) {
    con_put_text(con_row_from_bottom(0), 1, padded(keys, SCREEN_COLUMNS), Colour::prompt);
}

}  // namespace

void out_fit_sheet_view(const ResultsSheetCall& sheet, const SheetTexts& texts, ListCursor& view) {
    const int lines = con_screen_lines();
    // At least the usual ten lines are set aside, even for a sheet with fewer titles. With 100
    // rows and 16 wanted, 25 lines show min(16, 100, 15) = 15 rows, and 43 lines show min(34, 100,
    // 33) = 33.
    const int room = lines - std::max(USUAL_OTHER_LINES, lines_besides_rows(texts));
    const int wanted = std::max(1, sheet.rows_wanted) + lines - SHORT_SCREEN_LINES;
    view.rows.visible = std::min({wanted, texts.row_count(), room});
    view.columns.visible =
        SheetWidths(texts, SCREEN_COLUMNS).visible_columns(sheet.most_visible_columns);
    // Moves to where the cursor already is, but only after the new visible counts are set, so that
    // the move works with them.
    view.rows.move_to(view.rows.current);
    view.columns.move_to(view.columns.current);
}

void out_draw_sheet(const SheetTexts& texts, const ListCursor& view) {
    con_clear_screen();
    con_park_cursor();
    SheetPainter(texts, view).draw();
}

// F8, g and the meaning of Enter follow the fields of the call, and l names the length it would
// switch to. The keys are handled in SheetViewer, so the two must be changed together.
void out_draw_sheet_keyline(const ResultsSheetCall& sheet) {
    // In selection mode Enter ends the sheet instead of asking to print the screen.
    std::string keys = " <esc> ";
    if (sheet.f8_ends) keys += " F8-width ";
    keys += " e-Edit ";
    if (sheet.graph.direction != GraphDirection::none) keys += " g-Graph ";
    keys += sheet.select ? " p-Print  <cr> - OK " : " <cr>-Screen ";
    keys += con_screen_lines() > SHORT_SCREEN_LINES ? " l-Lines: 25 " : " l-Lines:43/50 ";
    draw_last_row(keys);

    constexpr std::string_view CURSOR_KEYS = U" ↑↓←→ PgDn PgUp <Ctrl>←→ H E "_cp;
    constexpr int CURSOR_KEYS_COLUMN = SCREEN_COLUMNS + 1 - static_cast<int>(CURSOR_KEYS.size());
    const int row = con_row_from_bottom(1);
    const std::string legend = (sheet.select ? " <space>-Select " : "") + sheet.key_legend;
    // The legend starts in column 2 and comes from the caller, so its length is not known here.
    // The cursor keys are left out unless at least one column stays free between the two.
    if (std::ssize(legend) + 2 < CURSOR_KEYS_COLUMN) {
        con_put_text(row, CURSOR_KEYS_COLUMN, CURSOR_KEYS, Colour::prompt);
    }
    con_put_text(row, 2, legend, Colour::prompt);
}

// Shows the last 78 characters at most: a description of 90 loses its first 12.
void out_draw_cell_keyline(std::string_view description) {
    // The value ends the description, and must be seen whatever the length of the label.
    const std::size_t excess = std::max<std::ptrdiff_t>(0, std::ssize(description) - 78);
    con_clear_lines(con_row_from_bottom(1), 1);
    con_put_text(con_row_from_bottom(1), 2, description.substr(excess), Colour::value);
    draw_last_row(" r-pRint cell  a-All;  c-Cell (expand:  s-close Show)");
}

void out_draw_confirm_keyline() {
    draw_last_row(" <esc>  s-Show  p-Print  <cr> - OK ");
}

// Names the keys that run_print_line accepts; Enter does the same there as a.
void out_draw_print_keyline() {
    draw_last_row(" PRINT:  s-Screen  a-All  <cr>-All  c-Column  <esc> ");
}

}  // namespace zem
