#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"

namespace zem::survival {

/// What the set-up screens share: items in a frame, a hint at what is still missing, and Enter to
/// go on once nothing is. The data file must have been checked with `dat_recheck_data_file`.
class SetupScreen {
public:
    explicit SetupScreen(const SetupFrame& frame);
    SetupScreen(const SetupScreen&) = delete;
    SetupScreen& operator=(const SetupScreen&) = delete;
    virtual ~SetupScreen() = default;

    /// After acceptance the output device is open.
    MenuEnd run();

    const SetupFrame& frame() const { return frame_; }

    /// Moves the highlight to the item with that letter, and shows the settings as they are now.
    void move_to(char hot_key);

    /// Stays until the next key.
    void leave_notice(Notice notice);
    void leave_notice(std::string_view message);

    /// A beep and the message below the frame, until a key is pressed.
    void refuse(std::string_view message);

protected:
    /// One for each row, from the frame's first item row on.
    virtual std::vector<MenuItem> items() = 0;
    virtual void draw_values() const = 0;

    /// The hint at the next thing to give; empty when the analysis can run.
    virtual std::optional<std::string_view> still_missing() const = 0;

private:
    void draw() const;

    SetupFrame frame_;
    MenuScreen screen_;
    MenuState state_;
};

}  // namespace zem::survival
