/*
 * Joins a module's menu and the set-up panel into one screen for dat_run_menu. It copies the
 * module's screen and replaces draw, has_focus and intercept, so that the panel is offered a key
 * first and the module gets what the panel leaves. The stamp of the data file is compared at the
 * start and after each key offered, and a change makes the module forget its variables.
 */
#include "framework/data/menus/module_menu.hpp"

#include <algorithm>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/menus/setup_panel.hpp"
#include "framework/data/selection/selection_menu.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem {

MenuEnd dat_run_module_menu(const ModuleMenu& menu, MenuState& state) {
    MenuScreen screen = menu.screen;
    SetupPanel panel(menu.panel_row, [&] { dat_redraw_menu(screen, state); });
    std::optional<int> stamp;
    // Taken before restore reads the header again, so that a stamp changed by the reading is
    // noticed. Without a file it stays empty and equals no stamp.
    if (dat_has_data_file()) stamp = dat_data_file_stamp();
    const auto follow_data_file = [&] {
        if (stamp == dat_data_file_stamp()) return;
        stamp = dat_data_file_stamp();
        if (menu.forget_variables) menu.forget_variables();
    };

    con_clear_screen();
    panel.restore();
    follow_data_file();

    screen.draw = [&] {
        menu.screen.draw();
        panel.draw();
    };
    screen.has_focus = [&] { return !panel.active(); };
    screen.intercept = [&](Key key) {
        // Read before the panel takes the key, as only a different count afterwards shows that F1
        // brought in a file.
        const int files_loaded = panel.files_loaded();
        const bool taken = panel.take_key(key);
        const bool forgets = std::ranges::count(menu.forgetting_keys, key) > 0 &&
                             (key != Key::f1 || panel.files_loaded() != files_loaded);
        // The stamp may have changed as well, so forget_variables can run twice for one key. It
        // must be set wherever forgetting_keys is not empty.
        if (forgets) menu.forget_variables();
        follow_data_file();
        return taken || (menu.screen.intercept && menu.screen.intercept(key));
    };

    const MenuEnd end = dat_run_menu(screen, state);
    if (end == MenuEnd::accepted) {
        out_open_output();
    } else {
        dat_settle_selection();
    }
    return end;
}

bool dat_recheck_data_file() {
    // Kept from before the header is read, since the reading may change the stamp.
    const int stamp = dat_data_file_stamp();
    if (!dat_has_data_file() || !dat_read_file_header()) return false;
    if (stamp == dat_data_file_stamp()) return true;
    con_session().data_file_state = DataFileState::named;
    return false;
}

}  // namespace zem
