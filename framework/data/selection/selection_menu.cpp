/*
 * Switches case selection on and off and moves its condition between the session and selection
 * files. The session state holds the on/off switch and the name and header of the saved file,
 * while dat_selection() holds the condition with its changed flag. A load replaces that condition
 * and compiles its text again for the current data file, and a successful save clears the flag.
 * The flag decides whether the user is asked to save, and whether the selection may stay on when
 * the program ends.
 */
#include "framework/data/selection/selection_menu.hpp"

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/data/selection/condition_editor.hpp"
#include "framework/data/selection/selection_file.hpp"
#include "framework/output/listing/listing.hpp"

namespace zem {
namespace {

constexpr std::string_view EXTENSION = "s";
// The listing puts the 11 characters of " saved in: " at column 24, so the file name follows at
// column 35.
constexpr int DESCRIPTION_COLUMN = 23;

/// A condition that another program of the suite hands over; it counts as typed, not as saved.
constexpr std::string_view SCRATCH_FILE_NAME = "s567493.tmp";

// A file with another value size is kept apart from the other failures because the file prompt
// asks again after it, while a refusal ends the prompt.
enum class LoadEnd { loaded, refused, other_value_size };

LoadEnd load_selection_file(const std::string& name, int message_row) {
    const DataFile& data = dat_current_file();
    auto result = dat_read_selection_file(name, data.variable_count());
    if (const auto* refusal = std::get_if<FileRefusal>(&result)) {
        dat_show_file_refusal(name, FileType::selection, *refusal, {message_row, 1});
        return LoadEnd::refused;
    }
    auto& file = std::get<SelectionFile>(result);
    // Tested before the condition, so a file with another value size gets this message even when
    // its body is damaged.
    if (file.value_size != data.description().value_size) {
        con_show_message_line(" Data Point length not common ");
        return LoadEnd::other_value_size;
    }
    if (!file.condition) {
        con_show_message_line("WARNING: file " + name + " can no longer be accessed");
        return LoadEnd::refused;
    }
    const bool scratch = name == SCRATCH_FILE_NAME;
    // From here on the session's earlier condition is gone: if the text then fails to compile, the
    // loaded text stays in the session with the selection off.
    dat_selection() = std::move(*file.condition);
    dat_selection().changed = scratch;
    con_session().selection_file_name = scratch ? "" : name;
    con_session().selection_file_header = file.header;
    // The compiled form from the file is not relied on, even when it was well formed; this call
    // replaces it or reports why the text does not fit the data.
    return dat_recompile_selection() ? LoadEnd::loaded : LoadEnd::refused;
}

bool dat_load_standard_file(int row) {
    const PromptedField prompted{.field = {.row = row,
                                           .column = 1,
                                           .capacity = FILE_NAME_LENGTH,
                                           .first_key_replaces = true,
                                           .kind = FieldKind::file_name},
                                 .label = "CASE SELECT CONDITION file name",
                                 .keys_at = {row + 1, 34}};
    // The first proposal is the name of the data file with the extension of selection files.
    std::optional<std::string> typed =
        dat_replace_extension(con_session().data_file_name, EXTENSION);
    while (true) {
        con_clear_to_bottom(row);
        con_show_hint_line(Hint::file_name);
        // The answer is kept in typed, so another round offers what the user entered last instead
        // of the first proposal.
        typed = con_edit_prompted_fields(prompted, *typed);
        con_clear_bottom_line();
        if (!typed) return false;
        const std::optional<std::string> name = dat_check_file_name(*typed);
        if (!name) continue;
        const LoadEnd end = load_selection_file(*name, row);
        if (end != LoadEnd::other_value_size) return end == LoadEnd::loaded;
    }
}

void list_saved_file(const NewFile& file) {
    if (!out_prints_summaries() || !out_device_is_open()) return;
    out_print_line(OutputLine(SELECTION_KEYWORD)
                       .put(DESCRIPTION_COLUMN + 1, " saved in: ")
                       .put(DESCRIPTION_COLUMN + 12, file.name));
    out_print_line(file.header);
    out_skip_lines();
}

void dat_save_standard_file() {
    SessionState& session = con_session();
    const NewFileRequest request{.prompt = " Enter name of CASE SELECT CONDITION ? ",
                                 .default_name = session.data_file_name,
                                 .extension = EXTENSION,
                                 .default_header = out_control().job_header,
                                 .selection = true};
    // A failed write reports the error and asks for a name again. Leaving the name entry without a
    // file ends the loop with the changed flag as it was, by which callers can tell that nothing
    // was saved.
    while (const std::optional<NewFile> file = dat_enter_new_file_name(request)) {
        if (dat_write_selection_file(file->name, file->header, dat_selection(),
                                     dat_current_file())) {
            dat_selection().changed = false;
            session.selection_file_name = file->name;
            session.selection_file_header = file->header;
            list_saved_file(*file);
            con_show_message_line(padded(SELECTION_KEYWORD, DESCRIPTION_COLUMN + 1) +
                                  "is SAVED as " + file->name);
            return;
        }
        dat_report_write_error();
    }
}

// A changed condition counts while the selection is active; one that is switched off is dropped
// without a question.
bool has_unsaved_condition() {
    return dat_selection_active() && dat_selection().changed;
}

enum class Source { editor, file };

std::optional<Source> ask_source(int row) {
    MenuState state;
    // Both items share this handler, which merely ends the menu as accepted. The choice is read
    // afterwards from the current item, so "enter Edit" must stay at index 0.
    const auto accept = [&state] { state.accepted = true; };
    const MenuScreen screen{.menu =
                                [&] {
                                    return Menu{.row = row,
                                                .column = 22,
                                                .items = {{"e - enter Edit", accept},
                                                          {"l - Load from a file", accept}}};
                                },
                            .draw =
                                [row] {
                                    con_clear_to_bottom(row);
                                    con_put_text(row, 2, " CASE SELECTION: ", Colour::prompt);
                                }};
    if (dat_run_menu(screen, state) == MenuEnd::escape) return std::nullopt;
    return state.current == 0 ? Source::editor : Source::file;
}

}  // namespace

void dat_run_selection_menu(int message_row) {
    SessionState& session = con_session();
    // The question comes before the switch to off, because has_unsaved_condition() looks at active
    // selections alone. For the same reason was_on is taken before the state changes.
    if (has_unsaved_condition()) con_ask_save_selection();
    const bool was_on = dat_selection_active();
    session.selection_state = SelectionState::off;
    // A selection that was on is just switched off. Otherwise the state turns on after the editor
    // or the load succeeds, so Esc in the menu or a failed load leaves it off.
    if (!was_on) {
        const std::optional<Source> source = ask_source(message_row);
        const bool chosen =
            source && (*source == Source::editor ? dat_edit_condition()
                                                 : dat_load_standard_file(message_row));
        if (chosen) session.selection_state = SelectionState::on;
    }
    con_clear_to_bottom(message_row);
}

bool dat_recompile_selection() {
    SelectionCondition& condition = dat_selection();
    auto result = dat_compile_condition(condition.text, dat_current_file().description());
    if (auto* compiled = std::get_if<CompiledCondition>(&result)) {
        condition.compiled = std::move(*compiled);
        return true;
    }
    // Tokens compiled for another file could stand for the wrong values here, so they are cleared,
    // while the text stays for correction.
    condition.compiled = {};
    con_session().selection_state = SelectionState::off;
    con_beep();
    con_show_message_line(" Case selection is OFF: " +
                          std::string(std::get<ConditionError>(result).message));
    return false;
}

void con_ask_save_selection() {
    if (con_ask_question(Question::save_selection)) dat_save_standard_file();
}

void dat_restore_selection(int message_row) {
    SessionState& session = con_session();
    if (dat_selection_active()) return;
    // The order matters: loading reads the current data file, so it is tried after
    // dat_has_data_file() has confirmed that there is one.
    const bool restored =
        session.selection_state == SelectionState::on && dat_has_data_file() &&
        load_selection_file(session.selection_file_name, message_row) == LoadEnd::loaded;
    if (!restored) session.selection_state = SelectionState::off;
}

void dat_settle_selection() {
    const bool output_never_opened = out_output_on() && !out_device_is_open();
    if (has_unsaved_condition() && !output_never_opened) con_ask_save_selection();
    // Asked a second time because a save clears the flag. After a "no", an abandoned save or a
    // skipped question the condition is still unsaved, and it goes off since the next start could
    // not load it from a file.
    if (has_unsaved_condition()) con_session().selection_state = SelectionState::off;
}

}  // namespace zem
