#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/command_language.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/wiring/state_file.hpp"
#include "platform/printer.hpp"

namespace zem {
namespace {

std::string read_state_file() {
    const std::optional<platform::File> file = platform::File::open(STATE_FILE_NAME);
    std::string bytes(LONGEST_STATE_FILE, '\0');
    bytes.resize(file ? file->read_at(0, bytes) : 0);
    return bytes;
}

/// The directory with its closing separator. Empty when there is no such directory.
/// The directory as it was typed, up to a blank, but for a backslash at its end.
std::string con_check_directory(std::string_view text) {
    std::string path(text.substr(0, std::min(text.find(' '), text.find('\0'))));
    if (path.size() > 1 && path.back() == '\\') path.pop_back();
    if (path.empty() || !platform::is_directory(path)) return {};
    return path;
}

/// A work directory behind a blank is not checked. A swap directory is kept as it was typed.
void check_directories(SessionState& session) {
    if (!session.work_directory.starts_with(' ')) {
        session.work_directory = con_check_directory(session.work_directory);
    }
    if (con_check_directory(session.swap_directory).empty()) session.swap_directory.clear();
    if (session.swap_directory.empty()) session.swap_mode = 1;
}

/// A name that is not usable gives way to the work directory.
template <typename State>
void con_check_state_name(std::string& name, State& state, State without_file) {
    std::optional<std::string> checked;
    if (state != without_file && !name.empty()) checked = dat_complete_file_name(name);
    name = checked.value_or(dat_in_directory(con_session().work_directory, ""));
    if (!checked) state = without_file;
}

void check_names(SessionState& session) {
    con_check_state_name(session.data_file_name, session.data_file_state, DataFileState::none);
    con_check_state_name(session.selection_file_name, session.selection_state,
                         SelectionState::no_file);
}

void offer_work_directory_as_names(SessionState& session) {
    session.data_file_name = dat_in_directory(session.work_directory, "");
    session.selection_file_name = session.data_file_name;
    session.carried_file_name = session.data_file_name;
}

void set_colours(const StoredColours& stored) {
    ScreenColours& colours = con_screen_colours();
    std::ranges::transform(stored, colours.begin(), [](int colour) {
        if (con_terminal().monochrome()) colour = colour > 8 ? 0x0F : 0x07;
        return static_cast<std::uint8_t>(colour);
    });
    if (con_terminal().monochrome()) colours[static_cast<std::size_t>(Colour::prompt)] = 0x70;
}

void set_up_terminal(const StoredSession& stored) {
    if (stored.session.colours) set_colours(*stored.session.colours);
    con_set_long_screen(stored.screen_lines != 25);
    int& second_lines = con_session().second_screen_lines;
    if (second_lines != 25) second_lines = con_terminal().longest_screen();
    con_terminal().set_mouse(con_mouse_settings());
    con_park_cursor();
    con_flush_keyboard();
}

std::optional<FileUnit> con_reopen_unit(const std::optional<StoredUnit>& stored,
                                        platform::Access access) {
    if (!stored || stored->name.empty()) return std::nullopt;
    const std::optional<std::string> name = dat_complete_file_name(stored->name);
    std::optional<FileUnit> unit = name ? dat_open_unit(*name, access) : std::nullopt;
    if (unit) unit->position = std::min(stored->position, unit->file.size());
    return unit;
}

/// False when the disk listing is gone; output is then off.
bool resume_output(const std::optional<StoredUnit>& stored) {
    OutputControl& output = out_control();
    if (output.output_mode == OutputMode::printer) output.printer_open = platform::printer_ready();
    if (output.output_mode != OutputMode::disk) return true;
    output.disk_listing = con_reopen_unit(stored, platform::Access::read_write);
    if (!output.disk_listing) {
        output.output_mode = OutputMode::off;
        return false;
    }
    // A program that was killed has written beyond the stored position; those results are kept.
    output.disk_listing->position = output.disk_listing->file.size();
    return true;
}

void resume_macro(MacroMode mode, const std::optional<StoredUnit>& stored) {
    // A recording writes into its file, and the session file names it: never into a kept file.
    if (mode == MacroMode::recording && stored && !dat_is_only_a_key_file(stored->name)) return;
    std::optional<FileUnit> file = con_reopen_unit(stored, platform::Access::read_write);
    if (!file && mode == MacroMode::playing) file = con_reopen_unit(stored, platform::Access::read);
    if (file) con_macro_state() = {mode, std::move(file)};
}

void apply(const ZclStartBlock& block) {
    OutputControl& output = out_control();
    if (block.job_header) output.job_header = *block.job_header;
    if (block.report_style) {
        output.report_style =
            std::min(static_cast<ReportStyle>(*block.report_style), ReportStyle::long_form);
    }
}

/// A listing is written at its end, so one that names a file of the session would spoil it.
void refuse_listing_of_session_file() {
    const std::optional<FileUnit>& listing = out_control().disk_listing;
    if (!listing) return;
    const std::string name = listing->name;
    const std::optional<std::string_view> refusal = dat_listing_refusal(name);
    if (!refusal) return;
    out_change_output_mode(OutputMode::off);
    con_beep();
    con_show_message_line(" Listing " + name + " is " + std::string(*refusal) + "; output is OFF");
}

}  // namespace

bool con_start_session() {
    StoredSession stored = con_parse_state_file(read_state_file());
    SessionState& session = con_session();
    session = stored.session;
    out_control() = std::move(stored.output);
    check_directories(session);
    set_up_terminal(stored);
    if (!stored.complete) {
        offer_work_directory_as_names(session);
        return false;
    }
    check_names(session);
    dat_weight() = {.on = stored.weight_variable > 0,
                    .variable = std::max(stored.weight_variable, 1)};
    if (resume_output(stored.listing)) resume_macro(stored.macro_mode, stored.macro);
    apply(con_read_zcl_start_block());
    refuse_listing_of_session_file();
    return true;
}

}  // namespace zem
