#pragma once

#include <functional>

#include "framework/data/menus/menu.hpp"

namespace zem {

/// The first screen of a module: its own menu above the set-up panel of data file, weight, output
/// and case selection.
struct ModuleMenu {
    MenuScreen screen;  ///< `draw` paints the banner; the panel and its hint are drawn over it
    int panel_row;      ///< of the panel's upper frame, which carries the PgDn hint

    /// Forgets the variables chosen. Called whenever another data file has become the current one.
    std::function<void()> forget_variables;
};

/// Reads the header of the data file again (asking for a file when there is none), restores a
/// remembered selection, and runs the menu; F1 to F8 and PgDn belong to the panel. On Esc it
/// settles the case selection for the next program. After acceptance the output device is open.
MenuEnd dat_run_module_menu(const ModuleMenu& menu, MenuState& state);

}  // namespace zem
