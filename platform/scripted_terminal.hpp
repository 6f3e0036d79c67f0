#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/terminal.hpp"

namespace zem::platform {

/// The back end of the tests: a user who presses the next key of a script whenever the program
/// waits, and never types ahead unless told to.
class ScriptedTerminal : public Terminal {
public:
    /// One is handed over per wait. `peek_key` and `discard_keys` do not see them.
    void queue_keys(std::span<const Key> keys);

    /// A key typed ahead: it can be peeked at or discarded, and comes before the script.
    void plant_key(Key key) { typed_ahead_.push_back(key); }

    void request_end() { end_requested_ = true; }

    /// From now on every frame shown is kept, also one that is overdrawn before the next wait.
    void keep_every_frame() { keep_every_frame_ = true; }
    const std::vector<Frame>& frames_shown() const { return frames_shown_; }

    void set_longest_screen(int rows) { longest_screen_ = rows; }
    void set_monochrome(bool on) { monochrome_ = on; }

    std::size_t keys_left() const { return script_.size(); }
    const Frame& frame() const { return frame_; }
    const std::vector<Frame>& frames_at_waits() const { return frames_at_waits_; }
    int bells() const { return bells_; }
    bool suspended() const { return suspended_; }
    int suspensions() const { return suspensions_; }
    MouseSettings mouse() const { return mouse_; }
    const std::vector<std::string>& prompts_below_output() const { return prompts_; }

    void show(const Frame& frame) override {
        frame_ = frame;
        if (keep_every_frame_) frames_shown_.push_back(frame);
    }
    std::optional<Key> wait_key() override;
    std::optional<Key> peek_key() override;
    void discard_keys() override { typed_ahead_.clear(); }
    bool end_requested() const override { return end_requested_; }
    void ring_bell() override { ++bells_; }
    int longest_screen() const override { return longest_screen_; }
    bool monochrome() const override { return monochrome_; }
    void set_mouse(MouseSettings settings) override { mouse_ = settings; }
    void suspend() override;
    void resume() override { suspended_ = false; }

    /// Takes one key of the script.
    void wait_below_output(const char* prompt) override;

    void keep_frame_at_end() override { frame_kept_ = true; }
    bool frame_kept() const { return frame_kept_; }

private:
    std::optional<Key> take_key();

    std::deque<Key> script_;
    std::deque<Key> typed_ahead_;
    Frame frame_;
    std::vector<Frame> frames_at_waits_;
    std::vector<Frame> frames_shown_;
    std::vector<std::string> prompts_;
    MouseSettings mouse_;
    int bells_ = 0;
    int suspensions_ = 0;
    int longest_screen_ = 25;
    bool monochrome_ = false;
    bool suspended_ = false;
    bool end_requested_ = false;
    bool keep_every_frame_ = false;
    bool frame_kept_ = false;
};

/// A row counted from 1, in UTF-8 and without trailing blanks.
std::string row_text(const Frame& frame, int row);

/// All rows, each with a line end.
std::string frame_text(const Frame& frame);

}  // namespace zem::platform
