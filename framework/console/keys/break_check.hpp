#pragma once

namespace zem {

/// True when Ctrl-C was pressed and the user confirms the break. It looks at the terminal (and
/// shows the screen) only every few milliseconds, so a loop may call it for every case.
[[nodiscard]] bool con_check_break();

/// Set by a confirmed break; data passes clear it when they start.
bool& con_user_stop_flag();

}  // namespace zem
