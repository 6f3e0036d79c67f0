#pragma once

namespace zem {

namespace detail {

inline int calls_until_break_poll = 1;
bool poll_for_break();

}  // namespace detail

/// True when Ctrl-C was pressed and the user confirms the break. It looks at the terminal (and
/// shows the screen) only every few milliseconds, so a loop may call it for every case.
[[nodiscard]] inline bool con_check_break() {
    return --detail::calls_until_break_poll <= 0 && detail::poll_for_break();
}

/// Set by a confirmed break; data passes clear it when they start.
bool& con_user_stop_flag();

/// The next check looks at the terminal, however fast the loop before it was.
void con_restart_break_polling();

/// The warning before a question about a break. Unlike a beep it signals no error, so a
/// command-language run goes on after No.
void con_sound_tone();

}  // namespace zem
