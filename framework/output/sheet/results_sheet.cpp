/*
 * Runs the interactive sheet: the viewer turns the caller's table into texts once, then draws,
 * reads a key and acts on it until a key ends the sheet. A key is tested as an ending key first,
 * then offered to the list keys, and only then taken as a command of the sheet. Editing and
 * expanding rewrite the viewer's own texts, which are also what its print commands send out, while
 * graphs and expanded values come from the caller's table. A guard object around the viewer
 * switches the screen length and puts it back.
 */
#include "framework/output/sheet/results_sheet.hpp"

#include <algorithm>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/sheet/graph_popup.hpp"
#include "framework/output/sheet/quick_graph.hpp"
#include "framework/output/sheet/sheet_printing.hpp"
#include "framework/output/sheet/sheet_screen.hpp"

namespace zem {
namespace {

constexpr int SHORT_SCREEN_LINES = 25;

bool screen_is_long() {
    return con_screen_lines() > SHORT_SCREEN_LINES;
}

/// The long screen belongs to the sheet: its caller gets back the one that it had.
class SheetScreenLines {
public:
    // was_long_ has its initializer at the declaration, so it is set before this body runs and
    // holds the length from before the switch.
    SheetScreenLines() {
        if (out_sheet_memory().long_screen) con_set_long_screen(true);
    }
    // A copy would restore the screen length a second time when it is destroyed.
    SheetScreenLines(const SheetScreenLines&) = delete;
    SheetScreenLines& operator=(const SheetScreenLines&) = delete;
    ~SheetScreenLines() { con_set_long_screen(was_long_); }

    // Refuses only when the screen is short and the terminal has no longer one to offer; the way
    // back to 25 lines is not checked.
    static void toggle() {
        if (!screen_is_long() && con_terminal().longest_screen() <= SHORT_SCREEN_LINES) {
            return con_show_message_line(" The window has no room for 43 or 50 lines ");
        }
        con_set_long_screen(!screen_is_long());
        // Remembers what the screen reports after the switch, not what was asked for, so the next
        // sheet opens with the length that was really reached.
        out_sheet_memory().long_screen = screen_is_long();
    }

private:
    bool was_long_ = screen_is_long();
};

/// The keys of a sheet. Edits and marks change its texts, never the caller's table.
class SheetViewer {
public:
    // The counts come from texts_, which is complete before this body runs. The visible numbers
    // are set later, by out_fit_sheet_view on each draw.
    explicit SheetViewer(const ResultsSheetCall& sheet)
        : sheet_(sheet), texts_(out_sheet_texts(sheet)) {
        view_.rows = {texts_.row_count(), 1, sheet.first_row, sheet.first_row};
        view_.columns = {texts_.column_count(), 1, sheet.first_column, sheet.first_column};
    }

    // Reads no key, so it refreshes the screen itself.
    void show() {
        draw();
        con_refresh();
    }

    // The order of the tests decides who gets a key. Esc comes first and gives 0, 0 even if the
    // caller lists it as an ending key; an ending key wins over cursor movement and over the
    // sheet's own letters.
    SheetEnd run() {
        for (;;) {
            draw();
            const Key key = con_get_key();
            if (key == Key::esc) return {key, 0, 0};
            if (ends_sheet(key)) return {key, row(), column()};
            if (!dat_run_list_keys(key, view_)) take_sheet_key(key);
        }
    }

private:
    int row() const { return view_.rows.current; }
    int column() const { return view_.columns.current; }
    // Commands on the current cell index a column and a row of the texts, so they need at least
    // one of each.
    bool has_cells() const { return texts_.row_count() > 0 && texts_.column_count() > 0; }

    // Without a select function Enter does not end the sheet here, and goes on to the question in
    // run_confirm_line.
    bool ends_sheet(Key key) const {
        return (key == Key::enter && sheet_.select) || (key == Key::f8 && sheet_.f8_ends) ||
               std::ranges::find(sheet_.ending_keys, key) != sheet_.ending_keys.end();
    }

    // The view is fitted again each time, because expanding a cell can widen its column and l can
    // change the number of screen lines.
    void draw() {
        out_fit_sheet_view(sheet_, texts_, view_);
        out_draw_sheet(texts_, view_);
        // single_cell_ is only switched on while there are cells, so the description has one to
        // read.
        if (single_cell_) {
            out_draw_cell_keyline(cell_description());
        } else {
            out_draw_sheet_keyline(sheet_);
        }
    }

    void take_sheet_key(Key key) {
        if (key == Key::enter) {
            run_confirm_line();
        } else if (key == key_of('p')) {
            if (out_require_output()) run_print_line();
        } else if (key == key_of('l')) {
            SheetScreenLines::toggle();
        } else if (has_cells()) {
            take_cell_key(character_of(key));
        }
    }

    void take_cell_key(char letter) {
        if (letter == 's') single_cell_ = !single_cell_;
        if (letter == 'e') edit_cell();
        if (letter == 'g') show_graph();
        // The answer of the caller's function becomes the mark in texts_; the row in the caller's
        // table keeps its own.
        if (letter == ' ' && sheet_.select) texts_.marked[row()] = sheet_.select(row(), column());
        // c, a and r act only while the current cell is shown in full, as the key line of that
        // mode offers them.
        if (!single_cell_) return;
        if (letter == 'c') expand({row(), 1});
        if (letter == 'a') expand({0, texts_.row_count()});
        if (letter == 'r' && out_require_output()) out_print_line(cell_description());
    }

    /// Enter asks first: Enter again prints the screen, p offers the other prints and s shows
    /// the current cell. The p and s of the sheet itself skip the question.
    void run_confirm_line() {
        for (;;) {
            draw();
            // Goes after draw(), which has just written the sheet's usual key line on the same
            // bottom row.
            out_draw_confirm_keyline();
            const Key key = con_get_key();
            if (key == Key::esc) return;
            if (key == Key::enter) {
                if (out_require_output()) print_screen();
                return;
            }
            if (key == key_of('p')) {
                if (out_require_output()) run_print_line();
                return;
            }
            if (key == key_of('s') && has_cells()) {
                single_cell_ = true;
                return;
            }
        }
    }

    // Stays until one of its keys is pressed and ignores others. A print returns to the sheet, not
    // to this question; with the cursor on column 3, c prints the span {3, 1} over all rows.
    void run_print_line() {
        const SheetSpan all_rows{0, texts_.row_count()};
        const SheetSpan all_columns{0, texts_.column_count()};
        for (;;) {
            draw();
            out_draw_print_keyline();
            const Key key = con_get_key();
            if (key == Key::esc) return;
            if (key == key_of('s')) return print_screen();
            if (key == key_of('a') || key == Key::enter) return print(all_rows, all_columns);
            if (key == key_of('c') && has_cells()) return print(all_rows, {column(), 1});
        }
    }

    // Uses the view as the last draw fitted it, so the printed part is the part that is seen.
    void print_screen() const { print(visible_part(view_.rows), visible_part(view_.columns)); }

    // Prints texts_, so edits, expanded cells and marks reach the listing as they stand on the
    // screen.
    void print(SheetSpan rows, SheetSpan columns) const {
        con_clear_bottom_line();
        con_show_wait_note(con_row_from_bottom(0), 1);
        con_print_case_table(texts_, rows, columns);
    }

    // Gives "label : column = value". The value is expanded to a width of 22, whatever the sheet's
    // cell width; a cell that has no expanded form shows its present text.
    std::string cell_description() const {
        constexpr int FULL_WIDTH = 22;
        const std::string value = out_expanded_cell_text(sheet_, row(), column(), FULL_WIDTH)
                                      .value_or(texts_.columns[column()].cells[row()]);
        return std::string(trim(texts_.labels.cells[row()])) + " : " +
               out_sheet_column_name(sheet_.columns[column()]) + " = " + std::string(trim(value));
    }

    // A column only ever grows: 12 characters in a column of width 10 make it 14, with a blank on
    // either side. The size is read before the text is moved away.
    void set_text(int in_row, std::string text) {
        TextColumn& texts = texts_.columns[column()];
        texts.width = std::max(texts.width, static_cast<int>(text.size()) + 2);
        texts.cells[in_row] = std::move(text);
    }

    // Cells without an expanded form keep their text.
    void expand(SheetSpan rows) {
        for (int i = rows.first; i < rows.end(); ++i) {
            if (auto text = out_expanded_cell_text(sheet_, i, column(), sheet_.cell_width)) {
                set_text(i, std::move(*text));
            }
        }
    }

    // The field takes as much as the column shows, so a column of width 10 gives 8 characters. A
    // capacity of FIELD_WIDTH still fits one row; one character more moves the prompt up a row to
    // make space for a second.
    void edit_cell() {
        constexpr std::string_view PROMPT = " Enter text into current cell (or <esc>) ";
        constexpr int FIELD_COLUMN = static_cast<int>(PROMPT.size()) + 2;
        constexpr int FIELD_WIDTH = SCREEN_COLUMNS - FIELD_COLUMN;
        const TextColumn& texts = texts_.columns[column()];
        const int capacity = std::max(texts.width - 2, 1);
        const int top = con_row_from_bottom((capacity - 1) / FIELD_WIDTH);
        con_clear_to_bottom(top);
        con_put_text(top, 1, PROMPT, Colour::prompt);
        const LineField field{.row = top,
                              .column = FIELD_COLUMN,
                              .capacity = capacity,
                              .line_width = capacity > FIELD_WIDTH ? FIELD_WIDTH : 0,
                              .first_key_replaces = true};
        // When the editor gives back no text the cell stays as it was.
        if (auto text = con_edit_text_field(field, trim(texts.cells[row()]))) {
            set_text(row(), std::move(*text));
        }
    }

    // at_once without a module graph falls through to the popup. The quick graph gets the caller's
    // sheet, so edited texts do not change it.
    void show_graph() const {
        const SheetGraph& graph = sheet_.graph;
        if (graph.direction == GraphDirection::none) return;
        if (graph.direction == GraphDirection::at_once && graph.module_graph) {
            return graph.module_graph(row(), column(), SeriesClass::line);
        }
        const std::optional<GraphChoice> choice = out_ask_graph_direction(graph);
        if (!choice) return;
        if (choice->module_graph) return graph.module_graph(row(), column(), choice->kind);
        out_sheet_graph(sheet_, {choice->of_row, choice->of_row ? row() : column(), choice->kind});
    }

    // Held by reference: the call must outlive the viewer.
    const ResultsSheetCall& sheet_;
    SheetTexts texts_;
    ListCursor view_{};
    bool single_cell_ = false;
};

}  // namespace

// One object for the whole program, made at the first call, which is how the screen length carries
// over from sheet to sheet.
SheetMemory& out_sheet_memory() {
    static SheetMemory memory;
    return memory;
}

SheetEnd out_show_results_sheet(const ResultsSheetCall& sheet) {
    // Stands before the viewer so that the first draw already has the right number of lines. It is
    // destroyed last, after the bottom line is cleared.
    const SheetScreenLines lines;
    const SheetEnd end = SheetViewer(sheet).run();
    con_clear_bottom_line();
    return end;
}

// The viewer only fills the screen; out_print_sheet builds texts of its own from the table, and
// prints nothing while output is off.
void out_print_sheet_in_view(const ResultsSheetCall& sheet) {
    const SheetScreenLines lines;
    SheetViewer(sheet).show();
    out_print_sheet(sheet);
}

}  // namespace zem
