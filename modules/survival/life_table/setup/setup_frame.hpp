#pragma once

#include <string_view>

#include "framework/console/screen/screen.hpp"

namespace zem::survival {

/// The frame of a set-up screen. It stays in view during the data pass, which reports in it.
struct SetupFrame {
    static constexpr int ITEM_ROW = 5;
    static constexpr int ITEM_COLUMN = 6;

    std::string_view title;
    int height;

    int hint_row() const { return height - 1; }
    int message_row() const { return height + 1; }

    /// Where a field says why it refuses an entry.
    Position objection_at() const { return {hint_row(), 50}; }

    /// Clears the screen first.
    void draw() const;

    /// What to do next, or what is being done.
    void show_hint(std::string_view text) const;

    /// Below the frame, in place of whatever stood there.
    void show_message(std::string_view text, Colour colour = Colour::message) const;
};

}  // namespace zem::survival
