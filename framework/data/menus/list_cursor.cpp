/*
 * Keeps a cursor and its view within a list of rows and columns, and lays a flat run of items out
 * on such a grid. Moves end in ListAxis::move_to, which clamps the index and scrolls the view, so
 * the key handlers may aim past an end and look afterwards at where they landed. PickColumns
 * stores no index of its own but derives it from row and column, and dat_show_pick_columns draws
 * and reads keys in turn until one is no cursor key.
 */
#include "framework/data/menus/list_cursor.hpp"

#include <algorithm>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

/// To the edge of the view or, from the edge, a whole page on.
bool turn_page(ListAxis& axis, int direction) {
    // With visible 5 and first_visible 0, Page Down from 2 goes to the edge 4, and the next one to
    // 9. In a list of 3 the edge is clamped to 2, and once there the key gives false.
    const int edge = direction < 0 ? axis.first_visible : axis.first_visible + axis.visible - 1;
    const int before = axis.current;
    axis.move_to(axis.current == edge ? edge + direction * axis.visible : edge);
    return axis.current != before;
}

/// One place along an axis; with wrapping, its end continues in the next line across.
bool step(ListAxis& along, ListAxis& across, int direction, bool wrap) {
    const int target = along.current + direction;
    if (target >= 0 && target < along.total) {
        along.move_to(target);
        return true;
    }
    // Both totals must be at least 1 from here on, or the remainder below would divide by zero.
    if (!wrap || along.total < 1 || across.total < 1) return false;
    along.move_to(direction < 0 ? along.total - 1 : 0);
    // Adding the total keeps a step back from 0 from going negative: with 4 lines, 0 goes to (0 -
    // 1 + 4) % 4 = 3, and 3 goes on to 0.
    across.move_to((across.current + direction + across.total) % across.total);
    return true;
}

bool is_cursor_key(Key key) {
    constexpr Key CURSOR_KEYS[] = {Key::home,      Key::end,       Key::up,   Key::down,
                                   Key::page_up,   Key::page_down, Key::left, Key::right,
                                   Key::ctrl_left, Key::ctrl_right};
    return std::ranges::find(CURSOR_KEYS, key) != std::end(CURSOR_KEYS);
}

}  // namespace

void ListAxis::move_to(int index) {
    const int shown = std::max(1, visible);
    current = std::clamp(index, 0, std::max(0, total - 1));
    // Scrolls just far enough to show current: with 4 of 10 items visible from 0 on, index 6 moves
    // the view to 3, which shows 3 to 6. As shown is at least 1, the lower bound cannot pass the
    // upper one, which std::clamp forbids.
    first_visible = std::clamp(first_visible, current - shown + 1, current);
    // Pulls the view back when the list has become shorter, so that no blank lines follow the last
    // item while earlier ones are hidden.
    first_visible = std::clamp(first_visible, 0, std::max(0, total - shown));
}

bool dat_run_list_keys(Key key, ListCursor& cursor) {
    auto& [rows, columns, wrap] = cursor;
    switch (key) {
        case Key::home:
            rows.move_to(0);
            columns.move_to(0);
            return true;
        case Key::end:
            rows.move_to(rows.total - 1);
            columns.move_to(columns.total - 1);
            return true;
        case Key::up:
            return step(rows, columns, -1, wrap);
        case Key::down:
            return step(rows, columns, 1, wrap);
        case Key::left:
            return step(columns, rows, -1, wrap);
        case Key::right:
            return step(columns, rows, 1, wrap);
        case Key::page_up:
            return turn_page(rows, -1);
        case Key::page_down:
            return turn_page(rows, 1);
        case Key::ctrl_left:
            return turn_page(columns, -1);
        case Key::ctrl_right:
            return turn_page(columns, 1);
        default:
            return false;
    }
}

PickColumns::PickColumns(Rect area, std::span<const std::string> items, int item_width)
    : area_(area), items_(items), item_width_(item_width) {
    // A one-character rule stands between neighbouring items, hence the 1 added to both widths: 78
    // characters and items of 12 give 79 / 13 = 6 columns, which fill 77.
    const int columns = std::max(1, (area.width + 1) / (item_width + 1));
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    cursor_ = {.rows = {.total = rows, .visible = area.height},
               .columns = {.total = columns, .visible = columns}};
}

int PickColumns::current() const {
    return cursor_.rows.current * cursor_.columns.total + cursor_.columns.current;
}

void PickColumns::move_to(int index) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(items_.size()) - 1));
    cursor_.rows.move_to(index / cursor_.columns.total);
    cursor_.columns.move_to(index % cursor_.columns.total);
}

bool PickColumns::take_key(Key key) {
    // Left and Right step through the flat index and so run on into the neighbouring row, though
    // this cursor does not wrap. The other keys may land on an empty cell: with 20 items in 6
    // columns, Down from 17 reaches 23 and is brought back to 19.
    if (key == Key::left || key == Key::right) {
        move_to(current() + (key == Key::left ? -1 : 1));
    } else if (dat_run_list_keys(key, cursor_)) {
        move_to(current());  // the last row may be short
    }
    // A cursor key that an end has stopped still gives true, or Up on the first row would close
    // the list.
    return is_cursor_key(key);
}

void PickColumns::draw(bool highlighted) const {
    con_fill_rect(area_);
    const int columns = cursor_.columns.total;
    for (int line = 0; line < area_.height; ++line) {
        for (int column = 0; column < columns; ++column) {
            con_set_position(area_.row + line, area_.column + column * (item_width_ + 1));
            const int index = (cursor_.rows.first_visible + line) * columns + column;
            const bool exists = index < std::ssize(items_);
            const bool active = exists && highlighted && index == current();
            con_write_text(padded(exists ? items_[index] : "", item_width_),
                           active ? Colour::prompt : Colour::normal);
            if (column + 1 < columns) con_write_text(U"│"_cp, Colour::frame);
        }
    }
}

Key dat_show_pick_columns(Rect area, std::span<const std::string> items, int item_width,
                          int& current) {
    PickColumns list(area, items, item_width);
    list.move_to(current);
    Key key = Key::none;
    do {
        list.draw();
        key = con_read_key();
    } while (list.take_key(key));
    // The place is handed back whichever key ended the list, so the caller must tell from the key
    // whether it was a choice.
    current = list.current();
    return key;
}

}  // namespace zem
