/*
 * Looks for Ctrl-C at a limited rate and asks the user to confirm the break. The inline check
 * counts calls down and polls at zero; poll_is_due then sets the next count and decides whether 20
 * milliseconds have passed since the last look at the terminal. A confirmed break sets the stop
 * flag, which later polls do not clear.
 */
#include "framework/console/keys/break_check.hpp"

#include <algorithm>
#include <chrono>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/macro_player.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"

namespace zem {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(20);
constexpr auto FAST_STRIDE_TIME = std::chrono::microseconds(200);

// Long enough to hide the cost of the clock, short enough for a slow loop that follows a fast one.
constexpr int LONGEST_STRIDE = 64;

struct Pace {
    int stride = 1;  ///< calls from one reading of the clock to the next
    Clock::time_point last_reading;
    Clock::time_point next_poll;
};

Pace pace;

bool poll_is_due() {
    const Clock::time_point now = Clock::now();
    const bool fast = now - pace.last_reading < FAST_STRIDE_TIME;
    // Readings less than 200 microseconds apart double the stride, so six in a row take it from 1
    // to 64. One slower reading drops it to 1.
    pace.stride = fast ? std::min(2 * pace.stride, LONGEST_STRIDE) : 1;
    pace.last_reading = now;
    detail::calls_until_break_poll = pace.stride;
    if (now < pace.next_poll) return false;
    pace.next_poll = now + POLL_INTERVAL;
    return true;
}

bool confirm_break() {
    // Drops the Ctrl-C, which was only peeked at, and keys typed ahead, so that none of them
    // answers the question.
    con_terminal().discard_keys();
    con_sound_tone();
    if (con_keys_are_played()) return con_ask_interrupt_macro();
    return con_ask_question(Question::break_action, KeySource::keyboard);
}

}  // namespace

bool detail::poll_for_break() {
    if (!poll_is_due()) return false;
    con_refresh();
    const bool pressed = con_terminal().peek_key() == Key::ctrl_c;
    if (con_terminal().end_requested()) con_exit_program(MODULE_END_INTERRUPTED);
    if (!pressed || !confirm_break()) return false;
    con_user_stop_flag() = true;
    return true;
}

bool& con_user_stop_flag() {
    static bool stopped = false;
    return stopped;
}

void con_restart_break_polling() {
    // The cleared times make the next reading count as slow and the poll as due.
    pace = {};
    detail::calls_until_break_poll = 1;
}

void con_sound_tone() {
    if (con_tone_enabled()) con_terminal().ring_bell();
}

}  // namespace zem
