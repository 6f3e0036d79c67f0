#pragma once

#include "platform/key.hpp"

/// The keyboard itself, below macros and hot keys. Screens use the key reader.
namespace zem {

/// Shows the screen and waits. Ends the program as interrupted when no key can come.
Key con_bios_read_key();

/// As `con_bios_read_key`, but Ctrl-C is swallowed. After a confirmed break it offers to end the
/// program.
Key con_wait_key_or_mouse();

}  // namespace zem
