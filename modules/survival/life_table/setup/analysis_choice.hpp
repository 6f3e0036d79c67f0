#pragma once

#include <functional>
#include <vector>

#include "framework/data/cases/current_file.hpp"
#include "framework/data/menus/menu.hpp"

/// The first menu of both survival modules, in which an analysis is chosen before anything else.
namespace zem::survival {

/// The refusal of an analysis that is chosen before a data file.
void sur_warn_no_data_file();

/// The handler of an item that chooses an analysis: without a data file it refuses, else it
/// stores the choice and accepts the menu.
template <typename Analysis>
std::function<void()> sur_choose_analysis(Analysis& chosen, MenuState& state, Analysis analysis) {
    return [&chosen, &state, analysis] {
        if (!dat_has_data_file()) return sur_warn_no_data_file();
        chosen = analysis;
        state.accepted = true;
    };
}

struct AnalysisMenu {
    std::function<Menu()> items;
    std::function<void()> draw;
    int panel_row;
    std::function<void()> forget_variables;  ///< when another data file becomes the current one
    std::vector<Key> forgetting_keys;        ///< keys of the panel that forget them in any case
};

/// Runs the menu over the set-up panel. Enter does nothing until there is a data file.
MenuEnd sur_run_analysis_menu(const AnalysisMenu& menu, MenuState& state);

}  // namespace zem::survival
