/*
 * Finds child programs, lends them the terminal and takes it back when they end. `loans` counts
 * the living `LentTerminal` objects: the first suspends the terminal and the last resumes it, so a
 * caller may hold one loan around several runs. The lookup comes before the loan, so a program
 * that is not found leaves the terminal alone.
 */
#include "framework/console/session/child_programs.hpp"

#include <array>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

using platform::ChildResult;

int loans = 0;

// Compared as a range because the stored number may match no enumerator. `con_run_program` then
// starts nothing.
bool spawn_mode_is_known() {
    const SpawnMode mode = con_session().spawn_mode;
    return mode >= SpawnMode::automatic && mode <= SpawnMode::plain;
}

std::optional<std::string> ask_for_command() {
    const int row = con_row_from_bottom(1);
    con_clear_to_bottom(row);
    con_put_text(row, 4, ">");
    return con_edit_prompted_fields({.field = {.row = row, .column = 5, .capacity = 75},
                                     .title = " Type DOS command",
                                     .title_at = {row + 1, 1},
                                     .keys_at = {row + 1, 40}},
                                    "");
}

}  // namespace

LentTerminal::LentTerminal() {
    // With two nested loans the count goes 0, 1, 2, and only the step from 0 suspends. On the way
    // back only the step from 1 to 0 resumes.
    if (loans++ == 0) con_terminal().suspend();
}

LentTerminal::~LentTerminal() {
    if (--loans == 0) con_terminal().resume();
}

ChildResult con_run_program(std::string_view name, std::span<const std::string> arguments,
                            std::span<const std::string> environment) {
    const std::optional<std::string> path = platform::find_program(name);
    if (!path) return {ChildResult::End::not_found};
    if (!spawn_mode_is_known()) return {ChildResult::End::not_executable};
    // The loan ends on return, so a caller without a loan of its own can show a message on the
    // resumed screen, as `con_view_file` does.
    const LentTerminal lent;
    return platform::run_program(*path, arguments, environment);
}

void con_view_file(std::string_view name) {
    const std::array arguments{std::string(trim_end(name))};
    if (!con_run_program(con_viewer_for(arguments.front()), arguments).succeeded()) {
        con_show_message_line(" ZEM: VIEWER cannot be loaded");
    }
}

bool con_start_viewer() {
    const std::optional<std::string> path = platform::find_program("PEEK.EXE");
    if (!path) return false;
    const LentTerminal lent;
    platform::run_program(*path, std::array{std::string("PEEK!")});
    // True tells that the program was found, whatever came of running it.
    return true;
}

void con_type_dos_command() {
    const Window screen = con_save_full_screen();
    if (const std::optional<std::string> command = ask_for_command()) {
        // The loan also spans the wait, so the command's output stays readable until a key is
        // pressed. It ends with this block, before the cursor is parked and `screen` puts the old
        // cells back.
        const LentTerminal lent;
        platform::run_command(*command);
        con_terminal().wait_below_output(" press any key ");
    }
    con_park_cursor();
}

}  // namespace zem
