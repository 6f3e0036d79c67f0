#pragma once

#include <csignal>
#include <deque>
#include <optional>

#include "platform/tty/input_decoder.hpp"
#include "platform/tty/mouse_keys.hpp"

namespace zem::platform {

/// The keys that have come from the keyboard and the mouse on standard input, in their order.
class Keyboard {
public:
    Keyboard();

    void set_mouse(MouseSettings settings) { mouse_.configure(settings); }

    /// Takes in what has arrived.
    void poll();

    /// Sleeps until there is something to take in, or a signal that the mask lets through.
    void wait(const sigset_t& mask);

    std::optional<Key> peek() const;
    std::optional<Key> take();
    void discard();

    bool hung_up() const { return hung_up_; }

private:
    std::optional<Instant> next_deadline() const;
    bool read_input();
    void queue(const std::vector<InputEvent>& events, Instant now);
    void queue(std::optional<Key> key);

    InputDecoder decoder_;
    MouseKeys mouse_;
    std::deque<Key> keys_;
    Instant last_input_;
    bool hung_up_ = false;
};

}  // namespace zem::platform
