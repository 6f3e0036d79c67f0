#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/key.hpp"

namespace zem::platform {

inline constexpr int SCREEN_COLUMNS = 80;

struct Cell {
    char character = ' ';
    std::uint8_t attribute = 0x07;  ///< background in the high nibble, foreground in the low

    bool operator==(const Cell&) const = default;
};

/// What is to be seen. Rows and columns count from 1.
struct Frame {
    int rows = 25;
    std::vector<Cell> cells = std::vector<Cell>(std::size_t{25} * SCREEN_COLUMNS);
    int cursor_row = 0;  ///< outside the screen: the cursor is hidden
    int cursor_column = 0;
    bool block_cursor = false;

    bool operator==(const Frame&) const = default;
};

struct MouseSettings {
    int double_click_wait = 5;  ///< 1..9, in steps of 60 ms
    int step = 5;               ///< 1..9: how far the pointer moves for one cursor key
};

/// A back end: it shows frames and hands over keys. Mouse actions arrive as the keys they stand
/// for.
class Terminal {
public:
    virtual ~Terminal() = default;

    /// Cheap when little has changed.
    virtual void show(const Frame& frame) = 0;

    /// Blocks until a key comes. Empty when none ever will: no terminal, a hang-up, SIGTERM.
    virtual std::optional<Key> wait_key() = 0;

    /// The key that is waiting, left in place.
    virtual std::optional<Key> peek_key() = 0;

    /// Drops the keys typed ahead.
    virtual void discard_keys() = 0;

    /// A hang-up or SIGTERM has asked the program to end.
    virtual bool end_requested() const = 0;

    virtual void ring_bell() = 0;

    /// The longest screen that the window has room for: 25, 43 or 50 rows.
    virtual int longest_screen() const = 0;

    virtual bool monochrome() const = 0;
    virtual void set_mouse(MouseSettings settings) = 0;

    /// Gives the terminal back as it was found, for a child program, and takes it again.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    /// While suspended: waits for one key under a child's output, after writing the prompt there.
    virtual void wait_below_output(const char* prompt) = 0;

    /// The last frame stays to be seen when the terminal is given back at the end.
    virtual void keep_frame_at_end() = 0;
};

/// The real terminal, or one that shows nothing and has no keys when standard input is none.
std::unique_ptr<Terminal> open_terminal();

}  // namespace zem::platform
