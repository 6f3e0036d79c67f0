#pragma once

#include <chrono>
#include <optional>

#include "platform/terminal.hpp"
#include "platform/tty/input_decoder.hpp"

namespace zem::platform {

using Instant = std::chrono::steady_clock::time_point;

/// The keys that mouse actions stand for: left Space, right Enter, left twice PgDn, right twice
/// PgUp, both Esc, the wheel Up and Down. Movement with no button held, or the middle one, gives
/// cursor keys; with the left or right one held it belongs to the click.
class MouseKeys {
public:
    void configure(MouseSettings settings) { settings_ = settings; }

    std::optional<Key> con_mouse_key(const MouseReport& report, Instant now);

    /// When the click that has been made can no longer become a double click.
    std::optional<Instant> deadline() const { return deadline_; }

    /// The key of that click, if there is one.
    std::optional<Key> take_single_click();

private:
    using Button = MouseReport::Button;

    std::optional<Key> press(Button button);
    void release(Button button, Instant now);
    std::optional<Key> move_to(int column, int row);

    MouseSettings settings_;
    std::optional<Button> clicked_;  ///< held, or released and waiting for the deadline
    std::optional<Instant> deadline_;
    int last_column_ = 0;
    int last_row_ = 0;
    bool placed_ = false;  ///< the last position is one that the pointer had
};

}  // namespace zem::platform
