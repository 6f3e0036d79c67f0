#pragma once

#include <vector>

#include "framework/console/screen/frames.hpp"

namespace zem {

/// A rectangle of the screen that gets its cells back when the window goes out of scope.
/// The window stack has room for eight windows and 16,640 bytes of cells. Beyond that a message
/// says so, and the window neither saves nor restores anything.
class [[nodiscard]] Window {
public:
    /// Saves the rectangle and blanks it.
    explicit Window(Rect rect);

    Window(Window&& other) noexcept;
    Window& operator=(Window&&) = delete;
    ~Window();

    /// False when the stack had no room: the window is then not to be drawn.
    bool saved() const { return saved_; }

private:
    Rect rect_;
    std::vector<platform::Cell> covered_;
    bool saved_ = false;
};

/// Cleared and framed, unless the stack refused it.
Window con_open_window(Rect rect, FrameStyle style);

/// Filled and framed in the box colour, unless the stack refused it.
Window con_open_window_filled(Rect rect, FrameStyle style);

Window con_save_full_screen();

/// Bytes left on the window stack; a cell takes two.
int con_free_window_space();

/// Saves the last row and fills it in the message colour. It takes no room on the window stack.
class [[nodiscard]] BottomLine {
public:
    BottomLine();
    BottomLine(const BottomLine&) = delete;
    BottomLine& operator=(const BottomLine&) = delete;
    ~BottomLine();

private:
    int row_;
    std::vector<platform::Cell> covered_;
};

}  // namespace zem
