/*
 * Asks in a box whether a failed device transfer is to be tried again. `con_run_session` installs
 * `con_ask_retry` as the platform's device error handler for the length of a session. Keys come
 * straight from the terminal.
 */
#include "framework/console/session/critical_error.hpp"

#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr Rect BOX{11, 24, 26, 4};
constexpr std::uint8_t BLACK_ON_GREY = 0x70;
constexpr int ACCESS_DENIED = 0x0C;

std::string describe(const platform::DeviceError& error) {
    if (error.code == ACCESS_DENIED) return "Access denied-try again?";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    // The mask keeps the index within the sixteen digits, so only the low four bits show: code
    // 0x1B reads as B.
    return std::string(" Disc C:  I/O error (") + HEX_DIGITS[error.code & 0xF] + ") ";
}

void draw_box(const platform::DeviceError& error) {
    con_draw_frame(BOX, FrameStyle::double_line);
    con_put_text(BOX.row + 1, BOX.column + 1, describe(error));
    con_put_text(BOX.row + 2, BOX.column + 1, " Answer:   Retry   Fail ");
    // The finished box is read back, given one attribute throughout and written again; its
    // characters stay the same.
    std::vector<platform::Cell> cells = con_save_rect(BOX);
    for (platform::Cell& cell : cells)
        cell.attribute = BLACK_ON_GREY;
    con_restore_rect(BOX, cells);
}

}  // namespace

bool con_ask_retry(const platform::DeviceError& error) {
    const Overlay box(BOX);
    draw_box(error);
    con_refresh();
    // Not the key reader: that may end the program, and this runs in the middle of a transfer.
    while (const std::optional<Key> key = con_terminal().wait_key()) {
        const char answer = con_to_lower(character_of(*key));
        // Other keys are ignored and the wait goes on; either case of the two letters counts.
        if (answer == 'r' || answer == 'f') return answer == 'r';
    }
    return false;
}

}  // namespace zem
