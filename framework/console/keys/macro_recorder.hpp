#pragma once

#include <optional>

#include "platform/key.hpp"

namespace zem {

inline constexpr Key MACRO_KEY_RECORD = Key::ctrl_home;

void con_start_recording();

/// Waits for a key and records it. Empty when the key was the recorder's own: it opened a comment
/// or finished the macro.
std::optional<Key> con_next_recorded_key();

}  // namespace zem
