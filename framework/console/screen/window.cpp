/*
 * Saves the cells under a rectangle, blanks it, and puts the cells back when the object dies. Each
 * window keeps its cells in its own vector. `stack` only counts windows and bytes, charged by the
 * constructor and refunded by the destructor. `saved_` marks the object that owes the refund, so a
 * refused or moved-from window does nothing at its end. Overlapping windows must close in reverse
 * order of opening, or old cells cover newer ones.
 */
#include "framework/console/screen/window.hpp"

#include <utility>

#include "framework/console/dialog/messages.hpp"

namespace zem {
namespace {

constexpr int STACK_BYTES = 16'640;
constexpr int MOST_WINDOWS = 8;
constexpr int BYTES_PER_CELL = 2;

/// Every window gives back what it took, so the stack needs no reset.
struct WindowStack {
    int windows = 0;
    int free_bytes = STACK_BYTES;
    bool refusing = false;
} stack;

int bytes_of(const std::vector<platform::Cell>& cells) {
    return static_cast<int>(cells.size()) * BYTES_PER_CELL;
}

/// The message waits for a key, and a key wait opens the macro status window, which may be refused
/// in its turn.
void report_refusal() {
    // A refusal inside the message's own key wait ends here; without the flag the two would call
    // each other endlessly.
    if (stack.refusing) return;
    struct Refusing {
        Refusing() { stack.refusing = true; }
        ~Refusing() { stack.refusing = false; }
    } const refusing;
    con_show_message(Message::no_window_space);
}

Rect whole_row(int row) {
    return {row, 1, SCREEN_COLUMNS, 1};
}

}  // namespace

Window::Window(Rect rect) : rect_(rect), covered_(con_save_rect(rect)) {
    // Tested before anything is counted or blanked. A window that needs exactly the free bytes
    // still fits: 80 by 25 cells cost 4,000 bytes, so four such windows leave 640.
    if (stack.windows == MOST_WINDOWS || bytes_of(covered_) > stack.free_bytes) {
        report_refusal();
        return;
    }
    ++stack.windows;
    stack.free_bytes -= bytes_of(covered_);
    saved_ = true;
    con_fill_rect(rect);
}

Window::Window(Window&& other) noexcept
    : rect_(other.rect_),
      covered_(std::move(other.covered_)),
      saved_(std::exchange(other.saved_, false)) {}

Window::~Window() {
    if (!saved_) return;
    con_restore_rect(rect_, covered_);
    --stack.windows;
    stack.free_bytes += bytes_of(covered_);
}

Window con_open_window(Rect rect, FrameStyle style) {
    Window window(rect);
    if (window.saved()) con_draw_frame(rect, style);
    return window;
}

Window con_open_window_filled(Rect rect, FrameStyle style) {
    Window window(rect);
    if (window.saved()) con_draw_shadow_box(rect, style);
    return window;
}

Window con_save_full_screen() {
    // The constructor blanks what it saves, so the screen is empty afterwards unless the stack
    // refused.
    return Window({1, 1, SCREEN_COLUMNS, con_screen_lines()});
}

int con_free_window_space() {
    return stack.free_bytes;
}

// `row_` is declared before `covered_` and so is set first, as the save needs it.
BottomLine::BottomLine() : row_(con_screen_lines()), covered_(con_save_rect(whole_row(row_))) {
    con_fill_rect(whole_row(row_), Colour::message);
}

BottomLine::~BottomLine() {
    con_restore_rect(whole_row(row_), covered_);
}

}  // namespace zem
