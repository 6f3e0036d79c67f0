#include "platform/terminal.hpp"

#include <string>

#include "platform/code_page.hpp"
#include "platform/posix/signals.hpp"
#include "platform/tty/key_wait.hpp"

namespace zem::platform {
namespace {

constexpr int SHORTEST_SCREEN = 25;

/// Long computations peek after every case; asking the system that often would slow them down.
constexpr std::chrono::milliseconds PEEK_INTERVAL{10};

Picture picture_of(const Frame& frame) {
    Picture picture{.size = {.rows = frame.rows, .columns = SCREEN_COLUMNS}};
    for (const Cell& cell : frame.cells) {
        picture.glyphs.push_back({glyph_of(cell.character), cell.attribute});
    }
    return picture;
}

std::optional<Cursor> cursor_of(const Frame& frame) {
    // Frames count from 1 and Cursor from 0, so row 25, column 80 becomes 24, 79. The default
    // position 0, 0 fails the test and hides the cursor.
    if (frame.cursor_row < 1 || frame.cursor_row > frame.rows) return std::nullopt;
    if (frame.cursor_column < 1 || frame.cursor_column > SCREEN_COLUMNS) return std::nullopt;
    return Cursor{frame.cursor_row - 1, frame.cursor_column - 1, frame.block_cursor};
}

Picture request_to_enlarge(CanvasSize window, int rows_needed) {
    const auto dimensions = [](int columns, int rows) {
        return std::to_string(columns) + "x" + std::to_string(rows);
    };
    const std::string text = "Please enlarge the window to at least " +
                             dimensions(SCREEN_COLUMNS, rows_needed) + " (it is " +
                             dimensions(window.columns, window.rows) + ").";
    Picture picture{.size = window};
    for (const char character : text)
        picture.glyphs.push_back({glyph_of(character)});
    // Drawing looks up row * columns + column, so there must be exactly one glyph per cell. The
    // text runs on from row to row in a narrow window, is padded at its end, and is cut when the
    // window has too few cells.
    picture.glyphs.resize(static_cast<std::size_t>(window.rows) *
                          static_cast<std::size_t>(window.columns));
    return picture;
}

class NoTerminal : public Terminal {
public:
    void show(const Frame&) override {}
    std::optional<Key> wait_key() override { return std::nullopt; }
    std::optional<Key> peek_key() override { return std::nullopt; }
    void discard_keys() override {}
    bool end_requested() const override { return EndSignals::received(); }
    void ring_bell() override {}
    int longest_screen() const override { return SHORTEST_SCREEN; }
    bool monochrome() const override { return false; }
    void set_mouse(MouseSettings) override {}
    void suspend() override {}
    void resume() override {}
    void wait_below_output(const char*) override {}
    void keep_frame_at_end() override {}

private:
    EndSignals end_signals_;
};

class RealTerminal : public Terminal {
public:
    RealTerminal() = default;
    RealTerminal(const RealTerminal&) = delete;
    RealTerminal& operator=(const RealTerminal&) = delete;

    ~RealTerminal() override {
        if (keep_frame_ && display_ && frame_fits())
            display_->give_back_showing(picture_of(frame_));
    }

    bool is_open() const { return display_ != nullptr; }

    void show(const Frame& frame) override {
        // The redraw question comes first because asking it also resets the display. After a
        // resize even an unchanged frame must be drawn again.
        if (!display_->needs_redraw() && frame == frame_) return;
        frame_ = frame;
        draw();
    }

    /// Nobody should work blind: in a window that is too small only Esc, the way out, is a key.
    std::optional<Key> wait_key() override {
        while (true) {
            const std::optional<Key> key = wait_for_key(keyboard_, *display_);
            // Key::none means that the wait ended without a key for the program, so the picture is
            // refreshed and the wait goes on. An empty result is passed on even in a small window,
            // or the program could not end.
            if (key == Key::none) {
                draw();
            } else if (!key || key == Key::esc || frame_fits()) {
                return key;
            }
        }
    }

    std::optional<Key> peek_key() override {
        const Instant now = std::chrono::steady_clock::now();
        // Between two polls, callers see only keys that are already decoded, so a new key may show
        // up to 10 ms late. The redraw is here too because a long computation may not wait for a
        // key or show a frame.
        if (now >= next_peek_) {
            next_peek_ = now + PEEK_INTERVAL;
            if (display_->needs_redraw()) draw();
            keyboard_.poll();
        }
        return keyboard_.peek();
    }

    void discard_keys() override { keyboard_.discard(); }
    bool end_requested() const override { return EndSignals::received() || keyboard_.hung_up(); }
    void ring_bell() override { display_->modes().send("\a"); }

    int longest_screen() const override {
        // The longer length is tried first: 60 rows give 50, 45 give 43 and 30 give 25. A window
        // of 20 rows also gives 25, and draw() then asks for a larger one.
        for (const int rows : {50, 43}) {
            if (display_->size().rows >= rows) return rows;
        }
        return SHORTEST_SCREEN;
    }

    bool monochrome() const override { return !display_->has_colours(); }
    void set_mouse(MouseSettings settings) override { keyboard_.set_mouse(settings); }
    void suspend() override { display_->give_back(); }

    void resume() override {
        display_->take_again();
        // The frame has not changed, so a later show() of the same one could return without
        // drawing it.
        draw();
    }

    void wait_below_output(const char* prompt) override {
        TerminalModes& modes = display_->modes();
        modes.take_keys_only();
        // Keys pressed while the child ran must not answer a prompt that nobody has seen yet.
        keyboard_.discard();
        modes.send("\r\n" + std::string(prompt));
        wait_for_key(keyboard_, *display_);
        modes.send("\r\n");
        modes.give_back();
    }

    void keep_frame_at_end() override { keep_frame_ = true; }

private:
    bool frame_fits() const {
        const CanvasSize window = display_->size();
        return window.columns >= SCREEN_COLUMNS && window.rows >= frame_.rows;
    }

    void draw() {
        if (frame_fits()) {
            display_->draw(picture_of(frame_), cursor_of(frame_));
        } else {
            display_->draw(request_to_enlarge(display_->size(), frame_.rows), std::nullopt);
        }
    }

    EndSignals end_signals_;  // before curses starts, or it would put in handlers of its own
    std::unique_ptr<Display> display_ = Display::open();
    Keyboard keyboard_;
    // With no rows it differs from the first real frame. A default Frame would equal a blank first
    // screen, and show() would skip it.
    Frame frame_{.rows = 0, .cells = {}};
    Instant next_peek_;
    bool keep_frame_ = false;
};

}  // namespace

std::unique_ptr<Terminal> open_terminal() {
    // A RealTerminal that failed to open is destroyed at the end of this statement, so its
    // EndSignals is gone before NoTerminal makes another.
    if (auto terminal = std::make_unique<RealTerminal>(); terminal->is_open()) return terminal;
    return std::make_unique<NoTerminal>();
}

}  // namespace zem::platform
