/*
 * Shows a list of names in a window at the foot of the screen and goes on reading keys until one
 * chooses a name or gives the list up.
 */
#include "modules/anova/results/name_picker.hpp"

#include <algorithm>

#include "framework/console/screen/window.hpp"
#include "framework/data/menus/list_cursor.hpp"

namespace zem::anova {

std::optional<int> pick_name(std::string_view title, std::span<const std::string> names) {
    constexpr int NAMES_IN_A_ROW = 8;
    constexpr int NAME_WIDTH = 8;
    constexpr int MOST_ROWS = 13;
    constexpr int BOTTOM_ROW = 23;
    if (names.size() == 1) return 0;

    // Integer division rounds up here: 8 names give 7 / 8 + 1 = 1 row, 9 give 8 / 8 + 1 = 2. The
    // cap of 13 rows keeps the frame to 15 lines, borders included.
    const int rows = std::min((static_cast<int>(names.size()) - 1) / NAMES_IN_A_ROW + 1, MOST_ROWS);
    const Rect frame{BOTTOM_ROW - rows - 1, 1, SCREEN_COLUMNS, rows + 2};
    const Window window = con_open_window(frame, FrameStyle::single_line);
    con_put_text(frame.row, 3, " " + std::string(title) + " ", Colour::prompt);
    con_put_text(BOTTOM_ROW, 53, " <cr>-select; <esc>-prev. ", Colour::prompt);
    const Rect area{frame.row + 1, 3, SCREEN_COLUMNS - 4, rows};
    for (int current = 0;;) {
        const Key key = dat_show_pick_columns(area, names, NAME_WIDTH, current);
        if (key == Key::esc) return std::nullopt;
        if (key == Key::enter || key == Key::space) return current;
    }
}

}  // namespace zem::anova
