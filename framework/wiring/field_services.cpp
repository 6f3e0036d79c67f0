/*
 * Answers the console's questions about variables from the current data file: which variable the
 * user picks, which of its codes, and how a typed text and a code translate into each other. The
 * functions that are given a variable number pass it through is_variable first, so without a data
 * file, or with a number outside 1 to the variable count, they return an empty result and look
 * nothing up.
 */
#include <algorithm>

#include "framework/console/screen/window.hpp"
#include "framework/console/services.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/menus/list_cursor.hpp"

namespace zem {
namespace {

bool is_variable(int number) {
    return dat_has_data_file() && number >= 1 && number <= dat_current_file().variable_count();
}

}  // namespace

std::optional<int> con_pick_variable() {
    constexpr int NAMES_PER_ROW = 8;
    constexpr int NAME_WIDTH = 8;
    constexpr int MAX_ROWS = 23;
    if (!dat_has_data_file()) return std::nullopt;

    std::vector<std::string> names;
    for (const Variable& variable : dat_current_file().description().variables) {
        names.push_back(variable.name);
    }
    // Eight names make one row and nine make two. An empty list still gives one row, since -1 / 8
    // is 0.
    const int rows = std::min(MAX_ROWS, (static_cast<int>(names.size()) - 1) / NAMES_PER_ROW + 1);
    const Rect box{con_row_from_bottom(rows + 1), 1, SCREEN_COLUMNS, rows + 2};
    const Window window = con_open_window(box, FrameStyle::double_line);
    con_put_text(box.row, 30, "  V A R I A B L E S ", Colour::prompt);

    const Rect area{box.row + 1, 5, NAMES_PER_ROW * (NAME_WIDTH + 1), rows};
    int current = 0;
    while (true) {
        const Key key = dat_show_pick_columns(area, names, NAME_WIDTH, current);
        // The list counts from 0 but variables count from 1, as is_variable expects.
        if (key == Key::enter || key == Key::space) return current + 1;
        if (key == Key::esc) return std::nullopt;
    }
}

std::optional<double> con_pick_code(int variable, double current) {
    return is_variable(variable) ? dat_pick_variable_value(variable, current) : std::nullopt;
}

TypedCode con_code_of_text(int variable, std::string_view text) {
    if (!is_variable(variable)) return {};
    const TypedTextValue match = dat_match_text_value(dat_variable(variable), text);
    // The result carries either the code or the message about texts that are alike, not both.
    if (match.alike.empty()) return {.code = match.code};
    return {.ambiguity = dat_ambiguous_text_message(match.alike, SCREEN_COLUMNS)};
}

std::optional<std::string> con_text_of_code(int variable, double code) {
    return is_variable(variable) ? dat_lookup_text_value(dat_variable(variable), code)
                                 : std::nullopt;
}

}  // namespace zem
