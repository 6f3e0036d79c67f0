/*
 * Feeds arbitrary bytes to the readers of stored session state, played key files and help files.
 * The state target goes from bytes to a session and back, and demands that a second round changes
 * nothing. The key target works through the session's shared macro state and therefore runs inside
 * a FreshSession. Help text is only split into pages, which are checked against the size of the
 * screen.
 */
#include "framework/console/help/help_file.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/keys/macro_player.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/command_language.hpp"
#include "framework/console/text/text.hpp"
#include "framework/wiring/state_file.hpp"
#include "tests/fuzz/targets/target.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using namespace std::string_literals;

/// No session is started: it would open for writing whatever file the input names.
bool run_state_file(std::string_view input) {
    const StoredSession stored = con_parse_state_file(input);
    // Written even when the input was incomplete, so that damaged input too must lead to a state
    // that can be read.
    const std::string written = con_format_state_file(stored);
    require(written.size() % SESSION_STATE_RECORD == 0 && written.size() <= LONGEST_STATE_FILE,
            "whole records are written");
    const StoredSession again = con_parse_state_file(written);
    require(again.complete, "what is written can be read");
    // The comparison is between two written forms, not with the input, which may hold the same
    // state in other bytes.
    require(con_format_state_file(again) == written, "the state is handed on unchanged");
    return stored.complete;
}

Seeds state_file_seeds() {
    StoredSession busy{.session = {.data_file_name = "data.zem",
                                   .data_file_state = DataFileState::loaded,
                                   .work_directory = "sub/",
                                   .selection_file_name = "young.sel",
                                   .selection_state = SelectionState::on},
                       .output = {.output_mode = OutputMode::disk, .job_header = "Trial"},
                       .weight_variable = 3,
                       .macro_mode = MacroMode::playing,
                       .listing = StoredUnit{"out.d", 500},
                       .macro = StoredUnit{"keys.zcl", 2}};
    return {con_format_state_file({}), con_format_state_file(busy)};
}

bool run_key_file(std::string_view input) {
    const FreshSession session;
    write_file("keys.zcl", input);
    // The unit is opened on the file just written, so the write has to come first. The start block
    // is then read before any key is taken.
    con_macro_state() = {MacroMode::playing, dat_open_unit("keys.zcl")};
    con_session().command_language_word = ZCL_RUN_ACTIVE;
    con_read_zcl_start_block();
    std::size_t keys = 0;
    while (con_keys_are_played() && con_next_played_key()) {
        // Stops a player that hands out keys without moving on in the file, which would otherwise
        // loop for ever.
        require(++keys <= input.size(), "every key uses up a byte");
    }
    return keys > 0;
}

// The s suffix keeps the full length. Both texts hold zero bytes, at which a plain literal would
// be cut.
Seeds key_file_seeds() {
    return {"\xFF\x07\x04\x05Trial1 2\r\0\x3B\x1B"s, "{a comment}y\0\x50{another}\r"s};
}

void check_pages(const std::vector<HelpLines>& pages) {
    require(!pages.empty() && pages.size() <= 9, "each page has a digit");
    for (const HelpLines& page : pages) {
        require(page.size() <= 24, "a page fits the screen");
        for (const std::string& line : page)
            require(line.size() <= 80, "a line fits the screen");
    }
}

bool run_help_file(std::string_view input) {
    const std::vector<HelpLines> pages = con_module_help_pages(input);
    check_pages(pages);
    check_pages(con_general_help_pages(input));
    // Taking the first page relies on check_pages, which has thrown if there is none. The general
    // help is checked too but has no say in the result.
    return !pages.front().empty();
}

// Builds pages of 3, 24, 1 and 1 lines, each begun by a HELP line. 24 is the most that check_pages
// allows.
Seeds help_file_seeds() {
    std::string file;
    for (const int lines : {3, 24, 1, 1}) {
        for (int line = 0; line < lines; ++line)
            file += padded(line == 0 ? "HELP  A page" : "Some text", 80) + "\r\n";
    }
    return {file};
}

}  // namespace

std::vector<FuzzTarget> session_targets() {
    return {{"state_file", run_state_file, state_file_seeds},
            {"key_file", run_key_file, key_file_seeds},
            {"help_file", run_help_file, help_file_seeds}};
}

}  // namespace zem::test
