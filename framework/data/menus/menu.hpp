#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/console/screen/screen.hpp"
#include "platform/key.hpp"

namespace zem {

/// The hot key of an item is its first character, or the function key that its text begins with.
struct MenuItem {
    std::string text;
    std::function<void()> run;  ///< without it the line is a caption, and the highlight skips it
};

/// Items from `first_item` on stand in a further column, which starts on the menu's first row.
struct MenuColumn {
    int first_item;
    int column;
};

struct Menu {
    int row;
    int column;
    int row_step = 1;
    std::vector<MenuItem> items;
    std::vector<MenuColumn> further_columns;
};

/// A line that a handler leaves on the screen until the next key.
struct Notice {
    Position at;
    std::string text;
    Colour colour = Colour::message;
};

/// What a menu remembers between keys, and what its handlers may change.
struct MenuState {
    int current = 0;                   ///< index of the highlighted item
    std::optional<char> next_hot_key;  ///< set it to move the highlight to that item
    std::optional<Notice> notice;
    bool accepted = false;  ///< set it to end the menu as accepted
};

enum class MenuEnd { escape, accepted };

/// A screen is drawn afresh from its settings before every key, so nothing tracks what changed.
struct MenuScreen {
    std::function<Menu()> menu;
    std::function<void()> draw;  ///< everything but the items; it runs before they are drawn

    /// Asked at Enter: true accepts the screen. Otherwise, or without it, Enter takes the item.
    std::function<bool()> ready;

    /// Offered every key first, letters lowered; true when it has dealt with it.
    std::function<bool(Key)> intercept;

    /// False hides the highlight while `intercept` serves another part of the screen.
    std::function<bool()> has_focus;
};

/// The key loop of every menu. A hot key, Space or Enter runs an item; the cursor keys move the
/// highlight, round at the ends; Esc leaves.
MenuEnd dat_run_menu(const MenuScreen& screen, MenuState& state);

/// Every item, once chosen, first shows the note at the place, for as long as its work takes. What
/// stood on that row inside a full-width frame goes, so that no end of a longer prompt is left.
Menu dat_announce_items(Menu menu, Position at, std::string_view note);

/// Draws the screen at once, for a handler that goes on with another item.
void dat_redraw_menu(const MenuScreen& screen, MenuState& state);

/// Draws the items; an empty `current` highlights none.
void dat_draw_menu_items(const Menu& menu, std::optional<int> current);

enum class MenuStep {
    unused,  ///< the key means nothing here
    moved,
    taken,       ///< by its hot key or Space; the caller runs `current`
    past_first,  ///< Up on the first item, without wrapping
    past_last,
};

/// One key of a menu, for the few screens that need a loop of their own.
MenuStep dat_run_menu_step(const Menu& menu, int& current, Key key, bool wrap = true);

}  // namespace zem
