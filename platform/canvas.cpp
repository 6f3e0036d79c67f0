/*
 * Joins a display, a keyboard and the handling of end signals into one canvas, handed out only if
 * the display opened.
 */
#include "platform/canvas.hpp"

#include "platform/posix/signals.hpp"
#include "platform/tty/key_wait.hpp"

namespace zem::platform {
namespace {

class TerminalCanvas : public Canvas {
public:
    // The other methods use `display_` unchecked, so this must hold before they are called.
    bool is_open() const { return display_ != nullptr; }

    CanvasSize size() const override { return display_->size(); }
    bool unicode() const override { return display_->unicode(); }
    void show(const Picture& picture) override { display_->draw(picture, std::nullopt); }
    std::optional<Key> wait_key() override { return wait_for_key(keyboard_, *display_); }

private:
    // Members are destroyed in reverse, so the display closes before this goes.
    EndSignals end_signals_;  // before curses starts, or it would put in handlers of its own
    std::unique_ptr<Display> display_ = Display::open();
    Keyboard keyboard_;
};

}  // namespace

std::unique_ptr<Canvas> open_canvas() {
    auto canvas = std::make_unique<TerminalCanvas>();
    return canvas->is_open() ? std::move(canvas) : nullptr;
}

}  // namespace zem::platform
