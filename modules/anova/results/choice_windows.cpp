#include "modules/anova/results/choice_windows.hpp"

#include <algorithm>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "framework/data/menus/menu.hpp"

namespace zem::anova {
namespace {

constexpr int LIST_WIDTH = 76;
constexpr int NAME_WIDTH = 8;
constexpr int MOST_LIST_ROWS = 16;
constexpr int LIST_BOTTOM = 23;

int longest(std::span<const std::string> texts) {
    std::size_t length = 0;
    for (const std::string& text : texts) {
        length = std::max(length, text.size());
    }
    return static_cast<int>(length);
}

/// A list in a full-width window that ends on row 23, with `rows_below` free rows under the items.
struct ListLayout {
    ListLayout(std::span<const std::string> items, int rows_below)
        : item_width(std::clamp(longest(items), NAME_WIDTH, LIST_WIDTH)) {
        const int columns = (LIST_WIDTH + 1) / (item_width + 1);
        const int count = static_cast<int>(items.size());
        const int rows = std::min((count + columns - 1) / columns, MOST_LIST_ROWS);
        const int height = rows + rows_below + 4;
        frame = {LIST_BOTTOM + 1 - height, 1, SCREEN_COLUMNS, height};
        area = {frame.row + 3, 3, std::min(columns, count) * (item_width + 1) - 1, rows};
    }

    int item_width;
    Rect frame;
    Rect area;
};

Window open_list_window(const ListLayout& layout, std::string_view title, std::string_view keys) {
    Window window = con_open_window(layout.frame, FrameStyle::single_line);
    con_put_text(layout.frame.row + 1, 3, trim(title), Colour::highlight);
    con_put_text(LIST_BOTTOM, SCREEN_COLUMNS - 1 - static_cast<int>(keys.size()), keys);
    return window;
}

}  // namespace

std::optional<int> ask_choice(const ChoiceWindow& window) {
    const auto [row, column] = window.at;
    const int first_choice = row + 1 + static_cast<int>(window.question.size());
    const Rect frame{.row = row,
                     .column = column,
                     .width = std::max(longest(window.question), longest(window.choices)) + 4,
                     .height = first_choice - row + static_cast<int>(window.choices.size()) + 1};
    const Window covered = con_open_window(frame, FrameStyle::single_line);
    for (int line = 0; line < std::ssize(window.question); ++line) {
        con_put_text(row + 1 + line, column + 2, window.question[line], Colour::highlight);
    }

    MenuState state;
    Menu menu{.row = first_choice, .column = column + 2};
    for (const std::string& choice : window.choices) {
        menu.items.push_back({choice, [&] { state.accepted = true; }});
    }
    if (dat_run_menu({.menu = [&] { return menu; }}, state) == MenuEnd::escape) return std::nullopt;
    return state.current;
}

std::optional<int> pick_item(std::string_view title, std::span<const std::string> items) {
    if (items.size() == 1) return 0;
    const ListLayout layout(items, 0);
    const Window window = open_list_window(layout, title, " <cr>-select; <esc>-prev. ");
    for (int current = 0;;) {
        const Key key = dat_show_pick_columns(layout.area, items, layout.item_width, current);
        if (key == Key::esc) return std::nullopt;
        if (key == Key::enter || key == Key::space) return current;
    }
}

std::optional<std::vector<bool>> mark_items(const MarkingList& list, std::vector<bool> marks) {
    constexpr std::string_view SELECTED = " - selected";
    constexpr std::string_view NOT_SELECTED = " - not selected";
    const auto state_of = [&](std::size_t i) { return marks[i] ? SELECTED : NOT_SELECTED; };
    const auto text_of = [&](std::size_t i) {
        const std::string item = std::string(marks[i] ? "*" : " ") + list.items[i];
        return list.states_beside ? item + std::string(state_of(i)) : item;
    };
    // Wide enough for either state, so that the columns stay put.
    std::vector<std::string> shown;
    for (const std::string& item : list.items) {
        shown.push_back(" " + item + (list.states_beside ? std::string(NOT_SELECTED) : ""));
    }
    const ListLayout layout(shown, 3);
    const Window window = open_list_window(layout, list.title, " <cr>-cont.  <esc>-prev. ");
    con_put_text(LIST_BOTTOM - 1, 2, list.footer);

    PickColumns columns(layout.area, shown, layout.item_width);
    for (;;) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = text_of(i);
        columns.draw();
        const int current = columns.current();
        if (!list.states_beside) {
            con_put_text(LIST_BOTTOM - 2, 3,
                         padded(list.items[current] + std::string(state_of(current)), LIST_WIDTH),
                         Colour::value);
        }

        const Key key = con_get_key();
        if (key == Key::esc) return std::nullopt;
        if (key == Key::enter) return marks;
        if (key == Key::space || key == key_of('r')) {
            marks[current].flip();
        } else if (!columns.take_key(key) && list.other_key) {
            list.other_key(key, marks);
        }
    }
}

std::vector<int> marked_indexes(const std::vector<bool>& marks) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(marks); ++i) {
        if (marks[i]) indexes.push_back(i);
    }
    return indexes;
}

}  // namespace zem::anova
