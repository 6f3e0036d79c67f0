/*
 * Holds the one session state and reads the tone and mouse settings from the decimal digits of
 * `timing_digits`.
 */
#include "framework/console/session/session_state.hpp"

#include <algorithm>

namespace zem {

SessionState& con_session() {
    static SessionState session;
    return session;
}

bool con_tone_enabled() {
    return con_session().timing_digits % 10 > 0;
}

platform::MouseSettings con_mouse_settings() {
    // For 307 the step is 3, the wait digit 0 is raised to 1, and the tone digit 7 is left to
    // `con_tone_enabled`.
    const int digits = con_session().timing_digits;
    return {.double_click_wait = std::clamp(digits / 10 % 10, 1, 9),
            .step = std::clamp(digits / 100 % 10, 1, 9)};
}

}  // namespace zem
