#pragma once

#include <optional>

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/setup/setup_screen.hpp"

namespace zem::survival {

/// The items that every set-up screen has: time variables, censoring variable and its codes.
class TimeItems {
public:
    struct Layout {
        int variables_row;
        int censoring_row;                      ///< the two codes follow on the next rows
        char after_censoring = 'c';             ///< the item to go to once all three are given
        std::optional<Notice> censoring_first;  ///< replaces the usual notice
    };

    TimeItems(SetupScreen& screen, TimeSettings& times, Layout layout);

    MenuItem variables_item();
    MenuItem censoring_item();
    MenuItem codes_item();
    static MenuItem censored_code_caption();

    void draw_values() const;

private:
    void choose_variables();
    void choose_censoring_variable();
    void choose_codes();

    /// False after Esc.
    bool edit_codes();

    Position censoring_at() const { return {layout_.censoring_row, 46}; }
    Position complete_code_at() const { return {layout_.censoring_row + 1, 39}; }
    Position censored_code_at() const { return {layout_.censoring_row + 2, 39}; }

    SetupScreen& screen_;
    TimeSettings& times_;
    Layout layout_;
};

}  // namespace zem::survival
