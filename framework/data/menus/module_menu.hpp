#pragma once

#include <functional>
#include <vector>

#include "framework/data/menus/menu.hpp"

namespace zem {

/// The first screen of a module: its own menu above the set-up panel of data file, weight, output
/// and case selection.
struct ModuleMenu {
    MenuScreen screen;  ///< `draw` paints the banner; the panel is drawn into its lower box
    int panel_row;      ///< the first row inside that box: 20 under a banner 22 rows high

    /// Forgets the variables chosen. Called whenever another data file has become the current one.
    std::function<void()> forget_variables;

    /// Keys of the panel that forget them too, whatever comes of the key; F1 only when it loads a
    /// file, so that Esc at the name keeps what was chosen.
    std::vector<Key> forgetting_keys;
};

/// Reads the header of the data file again, restores a remembered selection, and runs the menu;
/// the function keys and PgDn lead to the panel. On Esc it settles the case selection for the next
/// program. After acceptance the output device is open.
MenuEnd dat_run_module_menu(const ModuleMenu& menu, MenuState& state);

/// For the screens behind the menu: reads the header again. False when the file is gone or is no
/// longer the one that the variables were chosen in; the caller then goes back to the menu.
bool dat_recheck_data_file();

}  // namespace zem
