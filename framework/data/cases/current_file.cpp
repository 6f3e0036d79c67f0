/*
 * Holds the one data file that the program works on and replaces it when another is read.
 * dat_read_file_header opens the file named in the session, then either shows why it was refused
 * or makes it current, which also brings the weight and the selection in line with it. Whether a
 * file counts as loaded is kept in the session state, apart from the file object held here, so the
 * two can differ.
 */
#include "framework/data/cases/current_file.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/file_unit.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/data/selection/selection_menu.hpp"

namespace zem {
namespace {

using Reason = FileRefusal::Reason;

constexpr int SHORTEST_SHOWN_NAME = 3;
constexpr int LAST_ROW_ABOVE_PROMPT = 23;
constexpr Position CORNER_PROMPT{25, 67};

struct CurrentFile {
    std::optional<DataFile> file;
    std::string name;
    // Goes up when a file is read that does not continue the one before.
    int stamp = 0;
};

CurrentFile current;

/// Empty for a number that is no file type.
std::string type_name(FileType type) {
    // There is no default case: a number read from a file may match no enumerator and then falls
    // through to the empty text.
    switch (type) {
        case FileType::raw:
            return "RAW data";
        case FileType::matrix:
            return "M A T R I X ";
        case FileType::selection:
            return "SELECT cond.";
        case FileType::transform:
            return "TRANS/RECOD.";
    }
    return {};
}

std::string refusal_text(FileType expected, const FileRefusal& refusal) {
    if (refusal.reason == Reason::not_found) return "was not found on specified disk.";
    if (refusal.reason == Reason::too_many_variables) {
        return "has too many variables - " + std::to_string(refusal.variables_found);
    }
    // The caller deals with unreadable and empty files itself, so what remains here is a wrong
    // type. A matrix file where raw data is expected reads "is not a RAW data file; it is a   M A
    // T R I X   file."
    const std::string found = type_name(static_cast<FileType>(refusal.type_found));
    return "is not a " + type_name(expected) + " file; " +
           (found.empty() ? "it is not a standard ZEM" : "it is a   " + found) + "  file.";
}

void write_refusal(std::string_view name, std::string_view text, Position at) {
    con_clear_to_bottom(at.row);
    con_put_text(at.row, at.column, "File ");
    // The width is never less than the name's own length, so padding cannot cut it.
    con_write_text(padded(name, std::max(static_cast<int>(name.size()), SHORTEST_SHOWN_NAME)),
                   Colour::prompt);
    con_put_text(at.row + 1, at.column, text);
}

/// An editor may put a new file in the place of the old one, so the same name counts too.
bool continues_current_file(std::string_view name, const DataFile& fresh) {
    if (!current.file || (name != current.name && !current.file->is_named(name))) return false;
    const DataDescription& before = current.file->description();
    const DataDescription& now = fresh.description();
    // Names are compared in order, so an added, renamed or moved variable makes it another file,
    // while a different number of cases does not.
    return before.value_size == now.value_size &&
           std::ranges::equal(before.variables, now.variables, {}, &Variable::name,
                              &Variable::name);
}

void make_current(const std::string& name, DataFile fresh) {
    // Must come before the name and the file are replaced, since it compares the new file with the
    // old one.
    if (!continues_current_file(name, fresh)) ++current.stamp;
    current.name = name;
    if (current.file) {
        current.file->replace_with(std::move(fresh));
    } else {
        current.file = std::move(fresh);
    }

    WeightSetting& weight = dat_weight();
    // A weight variable numbered 12 is dropped when the new file has only 10 variables; one still
    // in range stays.
    if (weight.variable < 1 || weight.variable > current.file->variable_count()) weight = {};
    // Even a file of the same name and variables may code its text values otherwise.
    if (dat_selection_active()) dat_recompile_selection();
}

}  // namespace

bool dat_read_file_header(Position message_at) {
    SessionState& session = con_session();
    const std::string name = session.data_file_name;
    auto opened = DataFile::open(name);
    if (const auto* refusal = std::get_if<FileRefusal>(&opened)) {
        // The file read earlier stays in `current` with its stamp; only the state says that none
        // is loaded. Reading that file again unchanged therefore keeps the stamp.
        session.data_file_state = DataFileState::none;
        out_names_switch_off();
        dat_show_file_refusal(name, FileType::raw, *refusal, message_at);
        return false;
    }
    make_current(name, std::get<DataFile>(std::move(opened)));
    session.data_file_state = DataFileState::loaded;
    out_names_switch_on();
    return true;
}

void dat_show_file_refusal(std::string_view name, FileType expected, const FileRefusal& refusal,
                           Position message_at) {
    if (refusal.reason == Reason::unreadable) {
        dat_report_read_error();
    } else if (refusal.reason == Reason::empty) {
        con_show_message(Message::empty_file);
        con_beep();
    } else {
        write_refusal(trim_end(name), refusal_text(expected, refusal), message_at);
        con_beep();
    }

    // The message takes two rows. At row 23 it ends on 24, above the prompt row 25; at row 24 its
    // second line is on 25, so the prompt goes to the right end of that line.
    if (message_at.row <= LAST_ROW_ABOVE_PROMPT) {
        con_wait_key_bottom();
    } else {
        con_wait_key_prompt(std::max(CORNER_PROMPT.row, message_at.row + 1), CORNER_PROMPT.column);
    }
    con_clear_to_bottom(message_at.row);
}

bool dat_has_data_file() {
    // Both are needed: after a refusal a file is still held, but the state is none.
    return current.file && con_session().data_file_state == DataFileState::loaded;
}

const DataFile& dat_current_file() {
    // Requires that a file was read since the start or the last reset; it does not ask whether the
    // state is still loaded.
    assert(current.file);
    return *current.file;
}

const Variable& dat_variable(int number) {
    return dat_current_file().variable(number);
}

int dat_data_file_stamp() {
    return current.stamp;
}

bool dat_is_current_file(std::string_view name) {
    const SessionState& session = con_session();
    // The held file counts even when the state is none; the name in the session counts only while
    // the state is something else.
    return (current.file && current.file->is_named(name)) ||
           (session.data_file_state != DataFileState::none &&
            platform::same_file(session.data_file_name, name));
}

void dat_reset_current_file() {
    // Ends the life of the held file, so references from dat_current_file() must not be used
    // afterwards. The stamp returns to 0, and the session state is left as it is.
    current = {};
}

}  // namespace zem
