#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console/screen/screen.hpp"

namespace zem::discriminant {

// What the screens of the module have in common.

/// The cells of a row that a note of progress clears first, from column 6.
inline constexpr int NOTE_WIDTH = 72;

inline constexpr std::string_view TOO_MANY_VARIABLES =
    " Too many variables. Contact Velmorix for larger version.";

/// A beep, and the text on the bottom line until a key is pressed.
void refuse(std::string_view text);

/// Before the cases are read once more. False, after a message, when the data file is gone or no
/// longer the one that was analysed.
bool recheck_data_file();

/// Clears the screen and frames its first `height` rows, with a title above and a hint below.
void draw_panel(std::string_view title, int height, std::string_view hint);

/// The name and header of the data file, on that row and the next.
void draw_data_file_header(int row);

/// A statistic or a setting without blanks. One too small for its decimals takes an exponent.
std::string figure_text(std::optional<double> value, int decimals);

/// A box over the screen as it is now, for a menu whose items may draw anywhere.
class Popup {
public:
    struct Layout {
        Rect rect;
        std::string_view title;
        int arrows_row;
        std::string_view hint = " <cr>-cont.  <esc>-prev. ";
    };

    explicit Popup(const Layout& layout);
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    /// The screen comes back as it was.
    ~Popup();

    /// Draws the screen behind, then the empty box.
    void draw() const;

private:
    Layout layout_;
    Rect screen_;
    std::vector<platform::Cell> behind_;
};

}  // namespace zem::discriminant
