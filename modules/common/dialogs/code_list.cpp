/*
 * Shows the codes found for a variable in a narrow framed list. The constructor fixes the size and
 * position of the frame; `show` then draws once, or scrolls on key presses until escape when the
 * codes outnumber the lines. `first_`, the index of the code on the top line, is all that changes
 * after construction. The codes and the variable are held by reference and must outlive the list.
 */
#include "modules/common/dialogs/code_list.hpp"

#include <algorithm>
#include <string>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem {
namespace {

constexpr int COLUMN = 62;
constexpr int WIDTH = 18;
constexpr int LAST_ROW = 25;
constexpr int MOST_VISIBLE = 22;

class CodeList {
public:
    CodeList(const DataCodes& found, const Variable& variable, int near_row)
        : found_(found),
          variable_(variable),
          count_(static_cast<int>(found.codes.size())),
          visible_(std::min(count_, MOST_VISIBLE)) {
        // Two rows go to the border, and an empty list keeps one line for NONE.
        const int height = std::max(visible_, 1) + 2;
        const int lowest_row = LAST_ROW - height + 1;
        // A short list is centred roughly on `near_row` and kept on the screen: 5 codes near row
        // 10 give 10 - (2 + 2) = 6, so the frame spans rows 6 to 12. A list of 22 or more takes
        // the lowest position, row 2.
        const int row = count_ >= MOST_VISIBLE
                            ? lowest_row
                            : std::clamp(near_row - (count_ / 2 + 2), 1, lowest_row);
        frame_ = {.row = row, .column = COLUMN, .width = WIDTH, .height = height};
    }

    void show() {
        while (count_ > visible_) {
            draw();
            con_put_text(frame_.row + frame_.height - 1, COLUMN + 7, U" ↑↓ <esc> "_cp,
                         Colour::prompt);
            const Key key = con_read_key();
            if (key == Key::esc) break;
            // The clamp lets `distance_of` overshoot: with 30 codes `first_` stays within 0 to 8,
            // so the last page is always full.
            first_ = std::clamp(first_ + distance_of(key), 0, count_ - visible_);
        }
        // After escape this redraws the frame without the key hint on its lower border.
        draw();
    }

private:
    int distance_of(Key key) const {
        switch (key) {
            case Key::up:
                return -1;
            case Key::down:
                return 1;
            case Key::page_up:
                // One line less than a page, so a line of the old view stays visible.
                return -(visible_ - 1);
            case Key::page_down:
                return visible_ - 1;
            case Key::home:
                // The whole count is far enough to reach either end from any position.
                return -count_;
            case Key::end:
                return count_;
            default:
                return 0;
        }
    }

    std::string title() const {
        // A cut-off list says so first; otherwise the variable's name appears just when the list
        // scrolls.
        if (found_.full) return "First " + con_format_integer(count_, 3) + " codes";
        return count_ > visible_ ? variable_.name : "";
    }

    void draw() const {
        con_fill_rect(frame_);
        con_draw_frame(frame_, FrameStyle::single_line);
        con_put_text(frame_.row, COLUMN + 1, title(), Colour::prompt);
        if (count_ == 0) con_put_text(frame_.row + 1, COLUMN + 2, "NONE", Colour::value);
        for (int line = 0; line < visible_; ++line) {
            const int code = found_.codes[first_ + line];
            con_put_text(frame_.row + 1 + line, COLUMN + 2, con_format_integer(code, 3),
                         Colour::value);
            if (const auto text = code_text_value(variable_, code)) con_write_text(" - " + *text);
        }
    }

    const DataCodes& found_;
    const Variable& variable_;
    int count_;
    int visible_;
    int first_ = 0;
    Rect frame_{};
};

}  // namespace

void sur_show_code_list(const DataCodes& found, const Variable& variable, int near_row) {
    // The temporary lives until `show` returns, so its references stay valid throughout.
    CodeList(found, variable, near_row).show();
}

}  // namespace zem
