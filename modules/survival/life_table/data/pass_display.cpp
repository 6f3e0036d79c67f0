/*
 * Puts the messages of a data pass on the setup frame: the hint while reading, and the refusals
 * that end the pass. Both refusals go through show_failure, whose nullopt lets a caller return the
 * call itself as its empty result.
 */
#include "modules/survival/life_table/data/pass_display.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"

namespace zem::survival {
namespace {

std::nullopt_t show_failure(const SetupFrame& frame, std::string_view message, Colour colour) {
    frame.show_message(message, colour);
    con_beep();
    con_wait_key_bottom();
    return std::nullopt;
}

}  // namespace

PassOptions announce_reading(const SetupFrame& frame) {
    frame.show_hint(" Reading data file ... ");
    return {.progress_row = frame.hint_row()};
}

std::nullopt_t refuse_data(const SetupFrame& frame, std::string_view message) {
    return show_failure(frame, message, Colour::message);
}

// Without the user's stop flag it returns at once, with no beep and no wait.
std::nullopt_t report_broken_pass(const SetupFrame& frame) {
    // A read error has been reported by the case reader.
    if (!con_user_stop_flag()) return std::nullopt;
    return show_failure(frame, "reading of data interrupted by user", Colour::prompt);
}

}  // namespace zem::survival
