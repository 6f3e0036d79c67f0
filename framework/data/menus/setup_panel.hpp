#pragma once

#include "framework/data/menus/menu.hpp"

namespace zem {

/// The four items under every module's menu: data file, weight, output and case selection.
/// They take two rows from `row`; the headers of the files are shown below their frame.
class SetupPanel {
public:
    /// `redraw` paints the whole screen, the panel included.
    SetupPanel(int row, std::function<void()> redraw);
    SetupPanel(const SetupPanel&) = delete;
    SetupPanel& operator=(const SetupPanel&) = delete;

    /// Takes up what the session remembers: the data file and the selection file.
    void restore() const;

    /// Whether the keys go to the panel rather than to the menu above it.
    bool active() const { return active_; }

    /// False for a key that belongs to the menu, which then has the keys again.
    bool take_key(Key key);

    /// How often F1 has loaded a file, the same one again or another; Esc at its name is none.
    int files_loaded() const { return files_loaded_; }

    void draw() const;

private:
    void choose_data_file();
    void choose_selection() const;
    void run_current_item();

    int row_;
    std::function<void()> redraw_;
    Menu items_;
    int current_ = 0;
    bool active_ = false;
    int files_loaded_ = 0;
};

}  // namespace zem
