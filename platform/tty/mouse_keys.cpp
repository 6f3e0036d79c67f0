/*
 * Translates mouse reports into keys, with a small state machine for the clicks. A press sets
 * clicked_, its release sets deadline_, and what comes next decides: a second press of the same
 * button makes a double click, while take_single_click() turns the waiting click into its single
 * key. Movement is measured from the last position that gave a key or was pressed on.
 */
#include "platform/tty/mouse_keys.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zem::platform {
namespace {

constexpr std::chrono::milliseconds DOUBLE_CLICK_STEP{60};
constexpr int POINTER_UNITS_PER_CELL = 8;

int setting(int digit) {
    return std::clamp(digit, 1, 9);
}

}  // namespace

std::optional<Key> MouseKeys::con_mouse_key(const MouseReport& report, Instant now) {
    switch (report.action) {
        case MouseReport::Action::wheel_up:
            return Key::up;
        case MouseReport::Action::wheel_down:
            return Key::down;
        case MouseReport::Action::press:
            last_column_ = report.column;
            last_row_ = report.row;
            placed_ = true;
            return press(report.button);
        case MouseReport::Action::release:
            release(report.button, now);
            break;
        case MouseReport::Action::move:
            if (report.button == Button::left || report.button == Button::right) break;
            return move_to(report.column, report.row);
    }
    return std::nullopt;
}

std::optional<Key> MouseKeys::take_single_click() {
    if (!deadline_) return std::nullopt;
    deadline_.reset();
    // Emptying clicked_ as well keeps the next press from being taken for the second of a pair.
    return std::exchange(clicked_, std::nullopt) == Button::left ? Key::space : Key::enter;
}

std::optional<Key> MouseKeys::press(Button button) {
    if (button == Button::middle) return std::nullopt;
    const bool was_released = std::exchange(deadline_, std::nullopt).has_value();
    const std::optional<Button> earlier = std::exchange(clicked_, std::nullopt);
    // Both fields are empty by now, so the release after a double click starts no new wait and a
    // third press counts as a first.
    if (was_released && earlier == button) {
        return button == Button::left ? Key::page_down : Key::page_up;
    }
    // The other button went down while the first was still held.
    if (!was_released && earlier && earlier != button) return Key::esc;
    clicked_ = button;
    return std::nullopt;
}

void MouseKeys::release(Button button, Instant now) {
    if (clicked_ && (button == clicked_ || button == Button::unknown)) {
        // A setting of 5 waits 300 ms; the clamp keeps the wait between 60 and 540 ms.
        deadline_ = now + setting(settings_.double_click_wait) * DOUBLE_CLICK_STEP;
    }
}

std::optional<Key> MouseKeys::move_to(int column, int row) {
    // The pointer may come into the window from anywhere; only the way it goes then counts.
    if (!std::exchange(placed_, true)) {
        last_column_ = column;
        last_row_ = row;
        return std::nullopt;
    }
    // The setting counts squared. With 3 the step is 9: one row gives 8 / 9 = 0 and two give 16 /
    // 9 = 1, while sideways it takes four columns, 32 / 27 = 1.
    const int step = setting(settings_.step) * setting(settings_.step);
    const int leftwards = (last_column_ - column) * POINTER_UNITS_PER_CELL / (3 * step);
    const int upwards = (last_row_ - row) * POINTER_UNITS_PER_CELL / step;
    // The old position stays, so that small movements add up until they reach a key.
    if (leftwards == 0 && upwards == 0) return std::nullopt;

    last_column_ = column;
    last_row_ = row;
    if (std::abs(leftwards) > std::abs(upwards)) return leftwards > 0 ? Key::left : Key::right;
    return upwards > 0 ? Key::up : Key::down;
}

}  // namespace zem::platform
