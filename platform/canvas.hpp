#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/key.hpp"

namespace zem::platform {

struct CanvasSize {
    int rows;
    int columns;

    bool operator==(const CanvasSize&) const = default;
};

struct Glyph {
    char32_t character = U' ';      ///< one column wide
    std::uint8_t attribute = 0x07;  ///< background in the high nibble, foreground in the low
};

/// Row after row, from the top left corner of the window.
struct Picture {
    CanvasSize size;
    std::vector<Glyph> glyphs;
};

/// The whole terminal window, whatever its size, for pictures made of Unicode characters.
/// The terminal is given back as it was when the canvas goes.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual CanvasSize size() const = 0;

    /// Without a UTF-8 locale only ASCII and the frame characters can be shown.
    virtual bool unicode() const = 0;

    /// What does not fit the window is cut off.
    virtual void show(const Picture& picture) = 0;

    /// Blocks. `Key::none` when the window has changed its size and wants a new picture; empty
    /// after a hang-up or SIGTERM.
    virtual std::optional<Key> wait_key() = 0;
};

/// Null when standard input is not a terminal.
std::unique_ptr<Canvas> open_canvas();

}  // namespace zem::platform
