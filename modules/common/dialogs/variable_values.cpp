/*
 * Shows variables with their values in a framed window and lets the user replace the values, all
 * by a common one or each in turn. layout_of places the window, and ValueEditor works on a copy of
 * the values, drawing names from the request and values from the copy. Entries beyond one page are
 * reached with F1 or by editing through them. Enter and Esc both return the copy with the changes
 * made so far, and only a flag tells them apart.
 */
#include "modules/common/dialogs/variable_values.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"

namespace zem {
namespace {

constexpr int WINDOW_WIDTH = 79;
constexpr int ENTRIES_PER_ROW = 3;
// Three entries from column 2 end at column 79, where the frame has its right border. An entry
// uses 16 columns for number, name and colon, then 8 for the edit field, so the last two stay
// free.
constexpr int ENTRY_WIDTH = 26;
constexpr int MOST_ROWS = 16;
constexpr int PAGE_SIZE = ENTRIES_PER_ROW * MOST_ROWS;
constexpr int VALUE_OFFSET = 16;
constexpr int VALUE_WIDTH = 7;
constexpr int FIELD_WIDTH = 8;
// Directly behind the prompt for the common value, which takes columns 3 to 21.
constexpr int COMMON_VALUE_COLUMN = 22;
// Right of the longest prompt, which ends at column 58, so a refusal does not cover it.
constexpr int REFUSAL_COLUMN = 64;

struct Layout {
    Rect frame;
    int list_row;
    int prompt_row;
};

Layout layout_of(const ValueWindow& window) {
    constexpr int ROWS_BELOW_LIST = 3;
    // Top border, title and separator, and one more row when the input file is named. Below the
    // list come a separator, the prompt row and the bottom border.
    const int rows_above_list = window.input_file_line ? 4 : 3;
    const auto count = static_cast<int>(window.entries.size());
    // Rounds up, so 10 entries take 4 rows; from 46 entries on it is 16.
    const int list_rows = std::min((count + ENTRIES_PER_ROW - 1) / ENTRIES_PER_ROW, MOST_ROWS);
    const int height = rows_above_list + list_rows + ROWS_BELOW_LIST;
    // Moves the window up when it would pass the bottom: with 25 screen lines, a height of 11 and
    // a wish for row 20, it starts at row 15. The clamp needs a screen at least as high as the
    // window, at most 23 rows.
    const int row = std::clamp(window.first_row, 1, con_screen_lines() - height + 1);
    return {.frame = {.row = row, .column = 1, .width = WINDOW_WIDTH, .height = height},
            .list_row = row + rows_above_list,
            .prompt_row = row + height - 2};
}

void srg_draw_separator(int row) {
    con_draw_hline(U"├─┤"_cp, row, 1, WINDOW_WIDTH);
}

void srg_show_input_file_line(int row, int column) {
    con_put_text(row, column, "input  ");
    if (!dat_has_data_file()) {
        con_write_text("UNDEFINED FILE");
        return;
    }
    con_write_text("raw data file: ");
    con_write_text(con_session().data_file_name, Colour::value);
    con_write_text("; ");
}

class ValueEditor {
public:
    explicit ValueEditor(const ValueWindow& window)
        : window_(window),
          layout_(layout_of(window)),
          count_(static_cast<int>(window.entries.size())),
          result_{.common_value = window.common_value} {
        for (const ValueEntry& entry : window.entries)
            result_.values.push_back(entry.value);
    }

    EditedValues run() {
        const Window covered(layout_.frame);
        while (true) {
            draw();
            draw_key_hints();
            const Key key = con_get_key();
            if (key == Key::enter || key == Key::esc) {
                // Esc does not restore the values, so the caller has to look at this flag before
                // using them.
                result_.escaped = key == Key::esc;
                return result_;
            }
            if (key == Key::f1) turn_page();
            if (key == key_of('n') || key == Key::space) enter_values();
        }
    }

private:
    // The index has to be on the page shown. On the page that starts at 48, entry 52 is the fifth:
    // second row, second column, which is screen column 28.
    Position place_of(int index) const {
        const int on_page = index - page_start_;
        return {.row = layout_.list_row + on_page / ENTRIES_PER_ROW,
                .column = 2 + ENTRY_WIDTH * (on_page % ENTRIES_PER_ROW)};
    }

    void turn_page() {
        page_start_ += PAGE_SIZE;
        // After the last page comes the first again: 100 entries start pages at 0, 48 and 96. With
        // a single page, F1 changes nothing.
        if (page_start_ >= count_) page_start_ = 0;
    }

    /// All but the prompt row, which is left blank.
    void draw() const {
        const int top = layout_.frame.row;
        con_fill_rect(layout_.frame);
        con_draw_frame(layout_.frame, FrameStyle::single_line);
        if (window_.heading == ValueHeading::variable_list) {
            con_put_text(top + 1, 7, "Variable List and ");
        } else {
            con_set_position(top + 1, 3);
        }
        con_write_text(window_.title);
        srg_draw_separator(top + 2);
        if (window_.input_file_line) srg_show_input_file_line(top + 3, 3);
        for (int i = page_start_; i < std::min(page_start_ + PAGE_SIZE, count_); ++i)
            draw_entry(i);
        srg_draw_separator(layout_.prompt_row - 1);
    }

    void draw_entry(int index) const {
        const ValueEntry& entry = window_.entries[index];
        // From the copy, so a value shows as changed with the next draw.
        const double value = result_.values[index];
        const Position at = place_of(index);
        con_put_text(at.row, at.column,
                     con_format_integer(entry.number, 3) + " - " + padded(entry.name, 8) + ": ");
        con_write_text(
            con_format_real(value, {.width = VALUE_WIDTH, .decimals = srg_value_decimals(value)}),
            Colour::value);
    }

    void draw_key_hints() const {
        const int row = layout_.prompt_row;
        con_put_text(row, 3, " n - enter new values ", Colour::prompt);
        con_put_text(row, 28, " <cr>-accept ", Colour::prompt);
        con_put_text(row, 44, " <esc>-prev ", Colour::prompt);
        if (count_ > PAGE_SIZE) con_put_text(row, 59, "F1 - review", Colour::prompt);
    }

    void prompt(std::string_view text) const {
        draw();
        con_put_text(layout_.prompt_row, 3, text, Colour::prompt);
    }

    std::optional<double> edit_value(Position at, double offered) const {
        return con_edit_setup_field({.row = at.row,
                                     .column = at.column,
                                     .width = FIELD_WIDTH,
                                     .message_at = {layout_.prompt_row, REFUSAL_COLUMN}},
                                    offered);
    }

    void enter_values() {
        prompt(" Enter a common value? ");
        const Answer answer = con_ask_yes_no();
        if (answer == Answer::yes) enter_common_value();
        // An answer that is neither yes nor no changes nothing.
        if (answer == Answer::no) enter_each_value();
    }

    void enter_common_value() {
        prompt("     Common value: ");
        const auto value =
            edit_value({layout_.prompt_row, COMMON_VALUE_COLUMN}, result_.common_value);
        // Without a value, the mode, the common value and the entries all stay as they were.
        if (!value) return;
        result_.mode = ValueMode::common;
        result_.common_value = *value;
        std::ranges::fill(result_.values, *value);
    }

    void enter_each_value() {
        // Set before the first edit, so it holds even when the user leaves at the first entry.
        result_.mode = ValueMode::one_by_one;
        for (int i = 0; i < count_; ++i) {
            // Turns to the page that holds the entry, before prompt() draws it and place_of()
            // reckons from it: entry 50 gives 50 - 2 = 48.
            page_start_ = i - i % PAGE_SIZE;
            prompt("Type new value and/or press <cr> to accept current value");
            const Position at = place_of(i);
            const auto value = edit_value({at.row, at.column + VALUE_OFFSET}, result_.values[i]);
            // Leaves the rest as they are; values already accepted are kept.
            if (!value) return;
            result_.values[i] = *value;
        }
    }

    const ValueWindow& window_;
    Layout layout_;
    int count_;
    int page_start_ = 0;
    EditedValues result_;
};

}  // namespace

std::vector<ValueEntry> variable_entries(std::span<const int> variables,
                                         std::span<const double> values) {
    // Values beyond the number of variables are ignored.
    assert(values.size() >= variables.size());
    std::vector<ValueEntry> entries;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        entries.push_back({variables[i], dat_variable(variables[i]).name, values[i]});
    }
    return entries;
}

EditedValues srg_edit_variable_values(const ValueWindow& window) {
    return ValueEditor(window).run();
}

int srg_value_decimals(double value) {
    // An infinity or a NaN has no count of digits that could be cast to int below.
    if (!std::isfinite(value)) return 0;
    // The sign of a negative value takes the place of one more digit.
    const double size = value < 0 ? std::max(10.0, -10 * value) : value;
    // Zero has no logarithm and counts as one digit. 12.5 has 2 digits and gets 7 - 2 = 5
    // decimals; -12.5 counts as 125, has 3 and gets 4; -0.5 is raised to 10 and gets 5.
    const double digits = size == 0 ? 1 : std::trunc(std::log10(size)) + 1;
    // The minimum is taken before the cast, so a value of seven or more digits gets no decimals,
    // and never a negative number of them.
    return VALUE_WIDTH - static_cast<int>(std::min<double>(digits, VALUE_WIDTH));
}

}  // namespace zem
