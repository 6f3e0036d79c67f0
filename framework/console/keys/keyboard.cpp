/*
 * Reads keys straight from the terminal and refreshes the screen before each wait, so what was
 * drawn is visible while the program blocks. The second reader loops over the first until
 * something other than Ctrl-C or an empty key arrives.
 */
#include "framework/console/keys/keyboard.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/session/module.hpp"

namespace zem {
namespace {

void con_ask_interrupt() {
    con_sound_tone();
    if (con_ask_bottom_line(" INTERRUPT the program and return to ZEM main menu? (Y/N)",
                            KeySource::keyboard)) {
        con_exit_program(MODULE_END_INTERRUPTED);
    }
}

}  // namespace

Key con_bios_read_key() {
    con_refresh();
    const std::optional<Key> key = con_terminal().wait_key();
    // The dereference below relies on this call not returning.
    if (!key) con_exit_program(MODULE_END_INTERRUPTED);
    return *key;
}

Key con_wait_key_or_mouse() {
    for (;;) {
        const Key key = con_bios_read_key();
        if (key != Key::ctrl_c && key != Key::none) return key;
        // Without the stop flag a Ctrl-C is dropped and the wait goes on; a No to the question
        // does the same.
        if (key == Key::ctrl_c && con_user_stop_flag()) con_ask_interrupt();
    }
}

}  // namespace zem
