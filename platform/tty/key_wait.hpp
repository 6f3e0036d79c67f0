#pragma once

#include <optional>

#include "platform/tty/display.hpp"
#include "platform/tty/keyboard.hpp"

namespace zem::platform {

/// Sleeps until a key comes. `Key::none` when the display must be drawn again first; empty when
/// the program is to end.
std::optional<Key> wait_for_key(Keyboard& keyboard, Display& display);

}  // namespace zem::platform
