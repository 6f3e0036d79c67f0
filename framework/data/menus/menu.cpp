/*
 * Draws menus and runs their keys. On each round dat_run_menu builds the menu anew, settles the
 * highlight, draws, waits for a key and offers it to intercept before Esc, Enter and the items get
 * it. The index in MenuState outlives the menu it was set in, so it is checked against the fresh
 * one before use. Screens with a loop of their own call dat_run_menu_step, which moves the index
 * but leaves it to them to run the item.
 */
#include "framework/data/menus/menu.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

int item_count(const Menu& menu) {
    return static_cast<int>(menu.items.size());
}

// Takes an index of any value, so callers need not check the range first.
bool selectable(const Menu& menu, int index) {
    return index >= 0 && index < item_count(menu) && menu.items[index].run != nullptr;
}

// The last column whose first_item is not beyond the index wins, so further_columns must be in
// ascending order. In a menu at row 20, column 4, with row_step 1 and a column 46 from item 2 on,
// item 3 stands at row 20 + (3 - 2) = 21, column 46.
Position place_of(const Menu& menu, int index) {
    MenuColumn home{.first_item = 0, .column = menu.column};
    for (const MenuColumn& further : menu.further_columns) {
        if (index >= further.first_item) home = further;
    }
    return {menu.row + (index - home.first_item) * menu.row_step, home.column};
}

/// 1 to 10 for a text that begins with "F1" to "F10", else 0.
int function_key_number(std::string_view text) {
    // Tested first, since the check below would read "F10" as 1.
    if (text.starts_with("F10")) return 10;
    return text.size() > 1 && text[0] == 'F' && is_digit(text[1]) ? text[1] - '0' : 0;
}

int hot_prefix_length(std::string_view text) {
    const int number = function_key_number(text);
    return number == 0 ? 1 : number == 10 ? 3 : 2;
}

bool answers_to(std::string_view text, Key key) {
    if (is_function_key(key)) {
        // Counts on the scan codes of F1 to F10 following one another. A text without a function
        // key has the number 0, which none of these keys gives.
        return function_key_number(text) == scan_code_of(key) - scan_code_of(Key::f1) + 1;
    }
    return !text.empty() && !is_extended(key) && key != Key::space &&
           con_to_lower(text[0]) == con_to_lower(character_of(key));
}

// Of items that share a hot key, the first wins.
std::optional<int> find_hot_key(const Menu& menu, Key key) {
    for (int index = 0; index < item_count(menu); ++index) {
        if (selectable(menu, index) && answers_to(menu.items[index].text, key)) return index;
    }
    return std::nullopt;
}

/// The first item that can be chosen, going that way from `start` on.
std::optional<int> seek_item(const Menu& menu, int start, int direction) {
    for (int index = start; index >= 0 && index < item_count(menu); index += direction) {
        if (selectable(menu, index)) return index;
    }
    return std::nullopt;
}

MenuStep move_along(const Menu& menu, int& current, int direction, bool wrap) {
    std::optional<int> target = seek_item(menu, current + direction, direction);
    if (!target && !wrap) return direction < 0 ? MenuStep::past_first : MenuStep::past_last;
    // The search starts again from the far end and comes back to the current item when that is the
    // sole one. With nothing to choose, current stays as it is.
    if (!target) target = seek_item(menu, direction < 0 ? item_count(menu) - 1 : 0, direction);
    current = target.value_or(current);
    return MenuStep::moved;
}

/// To the nearest item of the neighbouring column.
MenuStep move_across(const Menu& menu, int& current, int direction) {
    // Taken before the loop, which overwrites current whenever it finds a nearer item.
    const Position from = place_of(menu, current);
    std::optional<std::pair<int, int>> least_distance;
    for (int index = 0; index < item_count(menu); ++index) {
        const Position to = place_of(menu, index);
        // Pairs compare by column first, then by row. Going right from row 21, column 4, an item
        // at (20, 46) gives (42, 1) and one at (21, 46) gives (42, 0), so the second is taken; on
        // a tie the earlier index stays.
        const std::pair distance{(to.column - from.column) * direction,
                                 std::abs(to.row - from.row)};
        if (!selectable(menu, index) || distance.first <= 0) continue;
        if (!least_distance || distance < *least_distance) {
            least_distance = distance;
            current = index;
        }
    }
    return least_distance ? MenuStep::moved : MenuStep::unused;
}

/// A menu may have changed under its highlight, which must rest on an item that can be chosen.
void settle_highlight(const Menu& menu, MenuState& state) {
    // The request is cleared as it is read, so it moves the highlight once. A hot key that no item
    // answers to leaves the highlight in place.
    if (const auto hot_key = std::exchange(state.next_hot_key, std::nullopt)) {
        state.current = find_hot_key(menu, key_of(*hot_key)).value_or(state.current);
    }
    // Looks from the old place onwards, then from the top. With nothing to choose it ends at 0,
    // which dat_run_menu_step then refuses to take.
    state.current = seek_item(menu, state.current, 1).value_or(seek_item(menu, 0, 1).value_or(0));
}

void draw_screen(const MenuScreen& screen, const Menu& menu, const MenuState& state) {
    if (screen.draw) screen.draw();
    const bool has_focus = !screen.has_focus || screen.has_focus();
    dat_draw_menu_items(menu, has_focus ? std::optional(state.current) : std::nullopt);
    if (const auto& notice = state.notice) {
        con_put_text(notice->at.row, notice->at.column, notice->text, notice->colour);
    }
}

}  // namespace

Menu dat_announce_items(Menu menu, Position at, std::string_view note) {
    for (MenuItem& item : menu.items) {
        // A caption must stay without run, as a wrapper would make it selectable.
        if (!item.run) continue;
        // The wrapper owns a copy of the note, because it runs after this function has returned
        // and the caller's text may be gone by then.
        item.run = [run = std::move(item.run), at, note = std::string(note)] {
            con_put_field(at.row, 2, SCREEN_COLUMNS - 2);
            con_show_status_text(at.row, at.column, note);
            run();
        };
    }
    return menu;
}

void dat_draw_menu_items(const Menu& menu, std::optional<int> current) {
    for (int index = 0; index < item_count(menu); ++index) {
        const std::string& text = menu.items[index].text;
        const auto [row, column] = place_of(menu, index);
        if (!selectable(menu, index)) {
            con_put_text(row, column, text);
        } else if (index == current) {
            // Starts one column early so that the text itself does not shift. The plain branch
            // writes the same width and thereby wipes a former highlight.
            con_put_text(row, column - 1, " " + text + " ", Colour::prompt);
        } else {
            con_put_text(row, column - 1, " " + text + " ");
            con_put_hot_prefix(row, column, hot_prefix_length(text), text);
        }
    }
}

MenuStep dat_run_menu_step(const Menu& menu, int& current, Key key, bool wrap) {
    switch (key) {
        case Key::up:
        case Key::home:
        case Key::page_up:
            return move_along(menu, current, -1, wrap);
        case Key::down:
        case Key::end:
        case Key::page_down:
            return move_along(menu, current, 1, wrap);
        case Key::left:
        case Key::ctrl_left:
            return move_across(menu, current, -1);
        case Key::right:
        case Key::ctrl_right:
            return move_across(menu, current, 1);
        case Key::space:
            return selectable(menu, current) ? MenuStep::taken : MenuStep::unused;
        default:
            break;
    }
    const std::optional<int> hot = find_hot_key(menu, key);
    current = hot.value_or(current);
    return hot ? MenuStep::taken : MenuStep::unused;
}

void dat_redraw_menu(const MenuScreen& screen, MenuState& state) {
    const Menu menu = screen.menu();
    settle_highlight(menu, state);
    draw_screen(screen, menu, state);
}

MenuEnd dat_run_menu(const MenuScreen& screen, MenuState& state) {
    state.accepted = false;
    while (!state.accepted) {
        const Menu menu = screen.menu();
        settle_highlight(menu, state);
        draw_screen(screen, menu, state);
        const std::optional<Key> pressed = con_get_key_or_options();
        // Without a key the screen is just drawn again; the notice stays, since it is dropped only
        // further down.
        if (!pressed) continue;
        Key key = *pressed;
        state.notice.reset();

        // Comes before Esc and Enter, so intercept can keep these keys for itself.
        if (screen.intercept && screen.intercept(key)) continue;
        if (key == Key::esc) return MenuEnd::escape;
        if (key == Key::enter) {
            // This way out leaves state.accepted false, so callers must go by the returned value.
            if (screen.ready && screen.ready()) break;
            key = Key::space;
        }
        if (dat_run_menu_step(menu, state.current, key) == MenuStep::taken) {
            draw_screen(screen, menu, state);  // the item works under its own highlight
            // The handler belongs to this round's menu, which lives until it returns, so it may
            // change the settings that the next menu is built from.
            menu.items[state.current].run();
        }
    }
    return MenuEnd::accepted;
}

}  // namespace zem
