#pragma once

#include <vector>

#include "framework/console/screen/screen.hpp"

namespace zem {

/// Puts the write position and the cursor back at the end of a scope.
class [[nodiscard]] KeptCursor {
public:
    KeptCursor();
    KeptCursor(const KeptCursor&) = delete;
    KeptCursor& operator=(const KeptCursor&) = delete;
    ~KeptCursor();

private:
    Position position_;
    Position cursor_;
    CursorKind kind_;
};

/// A blanked rectangle for what may appear over any screen at any moment. Unlike a window it needs
/// no room on the window stack, and it leaves the write position and the cursor as they were.
class [[nodiscard]] Overlay {
public:
    explicit Overlay(Rect rect);
    ~Overlay();

private:
    KeptCursor cursor_;
    Rect rect_;
    std::vector<platform::Cell> covered_;
};

}  // namespace zem
