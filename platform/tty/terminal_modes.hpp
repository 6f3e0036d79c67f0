#pragma once

#include <string>
#include <string_view>

#include "platform/posix/signals.hpp"

namespace zem::platform {

/// The settings of the terminal driver and the mouse reports, and their way back when a signal
/// stops or kills the program. There is one at a time.
class TerminalModes {
public:
    /// Notes the driver's settings as they are now.
    explicit TerminalModes(int output);
    ~TerminalModes();

    /// What switches to the full screen and back, for the handlers, which cannot call curses.
    void set_screen_codes(std::string enter, std::string leave);

    void take();
    void give_back();

    /// Keys come one by one and without echo; the screen and the mouse are left alone.
    void take_keys_only();

    /// Sends bytes past curses.
    void send(std::string_view bytes) const;

    /// Whether the window has been resized, or used by others, since the last call.
    bool take_disturbance();

private:
    SignalHandlers fatal_;
    SignalHandlers stop_;
    SignalHandlers disturbing_;
};

}  // namespace zem::platform
