/*
 * Replays keys from two queues and records what the program does with the terminal. Every wait
 * takes one key, from the keys typed ahead if there are some and otherwise from the script. An
 * ordinary wait also stores the frame then on show, even when no key is left; a wait below a
 * child's output stores its prompt instead.
 */
#include "platform/scripted_terminal.hpp"

#include "platform/code_page.hpp"

namespace zem::platform {

void ScriptedTerminal::queue_keys(std::span<const Key> keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
}

std::optional<Key> ScriptedTerminal::wait_key() {
    frames_at_waits_.push_back(frame_);
    return take_key();
}

std::optional<Key> ScriptedTerminal::peek_key() {
    if (typed_ahead_.empty()) return std::nullopt;
    return typed_ahead_.front();
}

void ScriptedTerminal::suspend() {
    suspended_ = true;
    ++suspensions_;
}

void ScriptedTerminal::wait_below_output(const char* prompt) {
    prompts_.emplace_back(prompt);
    take_key();
}

std::optional<Key> ScriptedTerminal::take_key() {
    std::deque<Key>& keys = typed_ahead_.empty() ? script_ : typed_ahead_;
    if (end_requested_ || keys.empty()) return std::nullopt;
    const Key key = keys.front();
    keys.pop_front();
    return key;
}

std::string row_text(const Frame& frame, int row) {
    std::string bytes;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        const int index = (row - 1) * SCREEN_COLUMNS + column;
        bytes += frame.cells.at(static_cast<std::size_t>(index)).character;
    }
    std::string text = to_utf8(bytes);
    // A row of blanks makes the search return npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string frame_text(const Frame& frame) {
    std::string text;
    for (int row = 1; row <= frame.rows; ++row)
        text += row_text(frame, row) + '\n';
    return text;
}

}  // namespace zem::platform
