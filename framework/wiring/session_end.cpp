/*
 * Ends a program's session: the live settings are gathered into one StoredSession, formatted as
 * text and written to the state file, and then the screen is kept or cleared. The open listing and
 * macro files are closed on the way, and only their names and positions go on. con_end_session
 * sets the end word and takes keep_screen before hand_over_session copies the session, since that
 * copy is what gets written.
 */
#include <utility>

#include "framework/console/screen/screen.hpp"
#include "framework/console/services.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/wiring/state_file.hpp"

namespace zem {
namespace {

/// Closes the file.
std::optional<StoredUnit> hand_over(std::optional<FileUnit>& open) {
    const std::optional<FileUnit> unit = std::exchange(open, std::nullopt);
    if (!unit) return std::nullopt;
    return StoredUnit{unit->name, unit->position};
}

StoredSession hand_over_session() {
    StoredSession stored{.session = con_session(),
                         .output = std::exchange(out_control(), {}),
                         .weight_variable = dat_weight().on ? dat_weight().variable : 0,
                         .screen_lines = con_screen_lines(),
                         .macro_mode = std::exchange(con_macro_state().mode, MacroMode::idle),
                         .macro = hand_over(con_macro_state().file)};
    // The exchange above moved the open listing into stored.output, so it is closed from there and
    // not from out_control().
    stored.listing = hand_over(stored.output.disk_listing);
    // A unit record is written whenever output is not off, so the printer gets a name as well.
    if (stored.output.output_mode == OutputMode::printer) stored.listing = StoredUnit{"prn"};
    return stored;
}

/// A failure leaves the state of the previous program in place. Settings are not worth a wait for
/// the disk at every exit.
bool write_state_file(std::string_view bytes) {
    std::optional<platform::Replacement> state = platform::Replacement::begin(STATE_FILE_NAME);
    // A failed write stops the chain before the commit.
    return state && state->file().write_at(0, bytes) &&
           state->commit(platform::Replacement::Flush::skip);
}

}  // namespace

bool con_end_session(int end_word) {
    SessionState& session = con_session();
    session.module_end_word = end_word;
    const bool keep_screen = std::exchange(session.keep_screen, false);  // for this program only
    const bool written = write_state_file(con_format_state_file(hand_over_session()));
    if (keep_screen) {
        con_terminal().keep_frame_at_end();
    } else {
        con_clear_screen();
        con_set_cursor({1, 1});
    }
    con_refresh();
    return written;
}

}  // namespace zem
