#pragma once

#include <optional>

#include "platform/key.hpp"

namespace zem {

/// Starts to play macro 1 to 10, or says that there is none.
void con_play_macro(int number);

/// The next key of the file being played. Empty when the playback has ended.
std::optional<Key> con_next_played_key();

/// Asks the user, and stops the playback on Yes.
bool con_ask_interrupt_macro();

void con_stop_playback();

}  // namespace zem
