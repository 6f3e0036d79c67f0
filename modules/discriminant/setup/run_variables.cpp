/*
 * Lets the user mark variables in a grid of names, where the state is kept as the list of those
 * left out. Each key leads to a fresh drawing from that list; Space toggles the current name and
 * other keys go to the cursor. The result is checked only after Enter, so every name may be
 * deselected along the way.
 */
#include "modules/discriminant/setup/run_variables.hpp"

#include <algorithm>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "modules/discriminant/panels.hpp"
#include "platform/code_page.hpp"

namespace zem::discriminant {
namespace {

constexpr int TOP_ROW = 6;
constexpr int PER_ROW = 8;
// One column more than a name, which leaves the gap where the pointer is drawn.
constexpr int CELL_WIDTH = SHORT_NAME_LENGTH + 1;
constexpr Colour SELECTED = Colour::message;

void draw_legend(const Rect& window) {
    const int bottom = window.row + window.height - 1;
    con_put_text(window.row, window.column + 2, " SELECT/DESELECT VARIABLES: ", Colour::prompt);
    con_put_text(bottom - 1, window.column + 3, "NAME", SELECTED);
    con_write_text(" - selected      NAME - not selected");
    con_put_text(bottom, window.column + 2,
                 " Use Spacebar to select/deselect; use cursor keys to move highight ",
                 Colour::prompt);
}

/// The colour tells what is selected, so a pointer marks the current name.
void draw_names(const Rect& area, std::span<const std::string> names, std::span<const int> left_out,
                int current) {
    for (int i = 0; i < std::ssize(names); ++i) {
        const bool selected = std::ranges::find(left_out, i) == left_out.end();
        // The pointer goes into the gap before the name, hence the column one to the left of the
        // area. A blank is written for the other names, which wipes the pointer from its former
        // place.
        con_put_text(area.row + i / PER_ROW, area.column - 1 + i % PER_ROW * CELL_WIDTH,
                     i == current ? U"►"_cp : " ", Colour::highlight);
        con_write_text(padded(names[i], SHORT_NAME_LENGTH), selected ? SELECTED : Colour::normal);
    }
}

}  // namespace

std::vector<int> dsc_select_run_variables(std::span<const std::string> names,
                                          std::vector<int> left_out) {
    // Rounds up, so that 10 names take (10 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(names.size()) + PER_ROW - 1) / PER_ROW;
    // The five extra rows are the two borders, a blank row above and below the names, and the
    // legend row.
    const Rect frame{.row = TOP_ROW, .column = 3, .width = 76, .height = rows + 5};
    const Rect area{TOP_ROW + 2, frame.column + 3, PER_ROW * CELL_WIDTH - 1, rows};
    const Window window = con_open_window(frame, FrameStyle::single_line);
    draw_legend(frame);

    PickColumns list(area, names, SHORT_NAME_LENGTH);
    Key key = Key::none;
    while (key != Key::enter) {
        draw_names(area, names, left_out, list.current());
        key = con_get_key();
        if (key == Key::esc) return {};
        if (key != Key::space) {
            // `std::erase` reports how many entries it removed. None means the variable was still
            // selected, so it is added to those left out. This keeps the indexes distinct, in
            // order of deselection and not ascending.
            list.take_key(key);
        } else if (std::erase(left_out, list.current()) == 0) {
            left_out.push_back(list.current());
        }
    }
    // Comparing sizes is enough because the indexes are distinct. At least one variable must
    // remain selected.
    if (left_out.size() < names.size()) return left_out;
    refuse("select AT LEAST 1 VARIABLE");
    return {};
}

}  // namespace zem::discriminant
