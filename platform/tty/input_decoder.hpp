#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.hpp"

namespace zem::platform {

struct MouseReport {
    enum class Action { press, release, move, wheel_up, wheel_down };
    enum class Button { left, middle, right, unknown };

    Action action;
    Button button;
    int column;
    int row;
};

using InputEvent = std::variant<Key, MouseReport>;

/// Turns the bytes of xterm, tmux, screen, rxvt and the Linux console into keys and mouse reports.
/// A sequence or character that stands for no key of ours is dropped whole.
class InputDecoder {
public:
    /// Some terminals send Alt with a function key as Esc and that key. On the others these are
    /// two keys, however fast they follow each other.
    explicit InputDecoder(bool alt_sends_escape) : alt_sends_escape_(alt_sends_escape) {}

    /// The events that these bytes complete.
    std::vector<InputEvent> feed(std::string_view bytes);

    /// The bytes so far may be Esc or the start of a sequence.
    bool undecided() const { return !pending_.empty(); }

    /// Decides, because no more bytes have come.
    std::vector<InputEvent> time_out();

private:
    std::vector<InputEvent> decode(bool more_may_come);

    bool alt_sends_escape_;
    std::string pending_;
};

}  // namespace zem::platform
