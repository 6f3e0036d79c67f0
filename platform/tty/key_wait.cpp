#include "platform/tty/key_wait.hpp"

#include "platform/posix/signals.hpp"

namespace zem::platform {

std::optional<Key> wait_for_key(Keyboard& keyboard, Display& display) {
    // Held back outside the sleep, so that none slips in between the tests and the sleep.
    const BlockedSignals blocked({SIGHUP, SIGINT, SIGTERM, SIGWINCH, SIGCONT, SIGTSTP});
    while (true) {
        if (EndSignals::received()) return std::nullopt;
        if (display.needs_redraw()) return Key::none;
        keyboard.poll();
        if (const std::optional<Key> key = keyboard.take()) return key;
        if (keyboard.hung_up()) return std::nullopt;
        keyboard.wait(blocked.outer_mask());
    }
}

}  // namespace zem::platform
