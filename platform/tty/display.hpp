#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/canvas.hpp"
#include "platform/tty/terminal_modes.hpp"

namespace zem::platform {

/// Counted from 0.
struct Cursor {
    int row;
    int column;
    bool block;
};

/// The terminal window, drawn through curses. There is one at a time.
class Display {
public:
    /// Null when standard input is no terminal that can be drawn on.
    static std::unique_ptr<Display> open();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    CanvasSize size() const;
    bool unicode() const { return unicode_; }
    bool has_colours() const;

    /// The rest of the window is blank. Nothing is drawn while the terminal is given back.
    void draw(const Picture& picture, std::optional<Cursor> cursor);

    /// True once after a resize or a suspension. The next picture is then drawn from scratch.
    bool needs_redraw();

    void give_back();
    void take_again();

    /// Gives the terminal back and writes the picture there as lines of text, without colours, so
    /// that it stays to be seen on a terminal that restores its own screen.
    void give_back_showing(const Picture& picture);

    TerminalModes& modes() { return modes_; }

private:
    struct CloseStream {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    using Stream = std::unique_ptr<std::FILE, CloseStream>;

    explicit Display(Stream output);

    bool start_curses();
    void start_afresh();
    void set_block_cursor(bool block);

    Stream output_;
    TerminalModes modes_;
    bool unicode_;
    bool taken_ = false;
    bool block_cursor_ = false;
};

}  // namespace zem::platform
