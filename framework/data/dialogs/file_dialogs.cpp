/*
 * Asks for the names and headers of files to be written, and decides which existing files may not
 * be replaced. `dat_enter_new_file_name` runs the dialogue: a name is typed and completed, checked
 * against the open listing and `refusal_of`, then given a header, and leave is asked when the file
 * exists. The refusals rest on `dat_kept_file`, which sorts a name into the kinds of file that
 * must stay as they are. Nothing is written here; the caller gets a name and a header.
 */
#include "framework/data/dialogs/file_dialogs.hpp"

#include <algorithm>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/file_header.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/output/graph/codec/profile.hpp"
#include "framework/output/graph/graph_codec.hpp"
#include "framework/output/listing/output_control.hpp"
#include "platform/files.hpp"
#include "platform/process.hpp"

namespace zem {
namespace {

constexpr int HEADER_LENGTH = 78;

// The name question and the overwrite question share this box, so the second appears where the
// first stood.
Rect name_box() {
    return {.row = con_row_from_bottom(3), .column = 1, .width = 45, .height = 3};
}

// Repeats until the text passes as a name or the editor gives nothing back. The result is the
// completed name, not the text as typed.
std::optional<std::string> dat_enter_file_name(std::string_view prompt, std::string_view offered) {
    const Rect box = name_box();
    const Window window = con_open_window(box, FrameStyle::double_line);
    con_put_text(box.row, box.column + 1, prompt.substr(0, box.width - 2), Colour::prompt);
    const LineField field{.row = box.row + 1,
                          .column = box.column + 2,
                          .capacity = FILE_NAME_LENGTH,
                          .first_key_replaces = true,
                          .kind = FieldKind::file_name};
    std::optional<std::string> typed{offered};
    // A rejected text goes back into the field, so a slip can be mended without typing the whole
    // name again.
    while ((typed = con_edit_text_field(field, *typed))) {
        if (auto name = dat_check_file_name(*typed)) return name;
    }
    return std::nullopt;
}

bool dat_ask_overwrite(std::string_view name) {
    const Rect box = name_box();
    const Window window = con_open_window_filled(box, FrameStyle::double_line);
    con_put_text(box.row + 1, box.column + 2, name, Colour::box);
    con_put_text(box.row + 2, box.column + 2, " OVERWRITE? (Y/N) ", Colour::message);
    return con_read_yes_no();
}

// A unit that is not open matches no name.
bool is_open_unit(const std::optional<FileUnit>& unit, std::string_view name) {
    return unit && unit->file.is_named(name);
}

/// The last component of the name as it leads to a file: "name." stands for "name".
std::string bare_name_of(std::string_view name) {
    std::string_view bare = name.substr(dat_bare_name_start(name));
    if (bare.ends_with('.')) bare.remove_suffix(1);
    return con_to_upper(bare);
}

/// Whether the name leads to that file of the working folder, or would once it is written: a name
/// there is found whatever the case of its letters.
bool names_working_file(std::string_view name, std::string_view file_name) {
    if (platform::same_file_or_place(name, file_name)) return true;
    // A name without a folder part belongs to the working folder, so the empty folder is compared
    // as ".".
    const std::string folder(name.substr(0, dat_bare_name_start(name)));
    return bare_name_of(name) == con_to_upper(file_name) &&
           platform::same_file(folder.empty() ? "." : folder, ".");
}

/// Whether the name leads to such a file in any folder: each program runs in a folder of its own,
/// and the files of the others are theirs as much.
bool names_file_anywhere(std::string_view name, std::string_view file_name) {
    return names_working_file(name, file_name) || bare_name_of(name) == con_to_upper(file_name);
}

bool is_macro_file(std::string_view name) {
    if (names_file_anywhere(name, MACRO_RECORDING_NAME)) return true;
    for (int number = 1; number <= MACRO_COUNT; ++number) {
        if (names_file_anywhere(name, con_macro_file_name(number))) return true;
    }
    return false;
}

/// A graph saved as meta0000.svg to meta9999.svg (or .cgm), the plot file or the graph profile.
std::optional<KeptFile> graph_file_role(std::string_view name) {
    const std::string bare = bare_name_of(name);
    if (bare == con_to_upper(PLOT_FILE_NAME)) return KeptFile::plot_file;
    if (bare == con_to_upper(PROFILE_NAME)) return KeptFile::graph_profile;
    // META0012.SVG has 4 letters, 4 digits and 4 characters of extension, 12 in all. The length is
    // tested first because the digit test reads up to the eighth character and would run past the
    // end of a shorter name.
    const bool saved = bare.size() == 12 && bare.starts_with("META") &&
                       std::all_of(bare.begin() + 4, bare.begin() + 8, is_digit) &&
                       (bare.ends_with(".SVG") || bare.ends_with(".CGM"));
    if (saved) return KeptFile::saved_graph;
    return std::nullopt;
}

/// A help file, or a file that would be taken for one wherever it is, since help files are looked
/// for in the working folder first and then along the path.
bool is_help_file(std::string_view name) {
    return std::ranges::any_of(HELP_FILE_CODES, [&](std::string_view code) {
        // `bare_name_of` gives capitals, so a code has to be in capitals for the comparison by
        // name to match.
        const std::string help_name = std::string(code) + ".HLP";
        const std::optional<std::string> path = platform::find_help_file(help_name);
        return bare_name_of(name) == help_name || (path && platform::same_file(name, *path));
    });
}

}  // namespace

// The first match decides, which matters for a file with two roles: a macro file that is also the
// open key file is reported as `key_file`, but as `macro_file` when `as_key_file` is false.
std::optional<KeptFile> dat_kept_file(std::string_view name, bool as_key_file) {
    if (dat_is_current_file(name)) return KeptFile::data_file;
    if (as_key_file && is_open_unit(con_macro_state().file, name)) return KeptFile::key_file;
    if (names_file_anywhere(name, STATE_FILE_NAME)) return KeptFile::session_file;
    if (is_macro_file(name)) return KeptFile::macro_file;
    if (is_help_file(name)) return KeptFile::help_file;
    if (const std::optional<KeptFile> graph = graph_file_role(name)) return graph;
    if (platform::is_program(name)) return KeptFile::program;
    return std::nullopt;
}

std::string_view dat_kept_file_text(KeptFile kept) {
    switch (kept) {
        case KeptFile::data_file:
            return "the data file";
        case KeptFile::key_file:
            return "the key file";
        case KeptFile::session_file:
            return "a session file";
        case KeptFile::macro_file:
            return "a macro file";
        case KeptFile::help_file:
            return "a help file";
        case KeptFile::saved_graph:
            return "a saved graph";
        case KeptFile::plot_file:
            return "the plot file";
        case KeptFile::graph_profile:
            return "the graph profile";
        case KeptFile::program:
            return "a program";
    }
    // Reached only by a value without a case above, so a new enumerator needs its own text there.
    return "a kept file";
}

namespace {

/// Why a file to be written may not replace the named one.
std::optional<std::string_view> refusal_of(const NewFileRequest& request, std::string_view name) {
    // The listing rule already includes the kept files and adds every file with the signature.
    // Without either flag only the kept files are refused, so another data file may be replaced
    // once the user agrees.
    if (request.listing) return dat_listing_refusal(name);
    if (const std::optional<KeptFile> kept = dat_kept_file(name)) return dat_kept_file_text(*kept);
    if (request.selection && dat_has_file_signature(name) && !dat_is_selection_file(name)) {
        return "a data file";
    }
    return std::nullopt;
}

}  // namespace

bool dat_is_only_a_key_file(std::string_view name) {
    // The open key file is not counted, since it would come back as `key_file` and be refused its
    // own keys. If it is a macro file it still comes back as `macro_file` and passes.
    const std::optional<KeptFile> kept = dat_kept_file(name, false);
    return !dat_has_file_signature(name) && (!kept || *kept == KeptFile::macro_file);
}

std::optional<std::string_view> dat_listing_refusal(std::string_view name) {
    // Asked before the signature, so that the file being analysed is called "the data file" and
    // not "a data file".
    if (const std::optional<KeptFile> kept = dat_kept_file(name)) return dat_kept_file_text(*kept);
    if (dat_has_file_signature(name)) return "a data file";
    return std::nullopt;
}

std::optional<std::string> dat_check_file_name(std::string_view name) {
    std::optional<std::string> complete = dat_complete_file_name(name);
    if (!complete) con_show_message_line(" invalid file name: " + std::string(name));
    return complete;
}

std::optional<NewFile> dat_enter_new_file_name(const NewFileRequest& request) {
    std::optional<std::string> name =
        request.extension.empty() ? request.default_name
                                  : dat_replace_extension(request.default_name, request.extension);
    // Each round offers the last name again. After a refusal, Esc at the header or a No to
    // overwriting, the user is back at the name; only Esc at the name itself ends the dialogue.
    while ((name = dat_enter_file_name(request.prompt, *name))) {
        // The open listing is tested here because `dat_kept_file` has no kind for it.
        const bool refused = is_open_unit(out_control().disk_listing, *name) ||
                             refusal_of(request, *name).has_value();
        if (refused) {
            con_beep();
            con_show_message(Message::do_not_overwrite);
            continue;
        }
        const std::optional<std::string> header =
            dat_enter_file_header(con_row_from_bottom(3), request.default_header, *name);
        // The overwrite question comes last, and only for a file that exists. After a No the
        // header just typed is dropped, and the next round offers the default header again.
        if (header && (!dat_file_exists(*name) || dat_ask_overwrite(*name))) {
            return NewFile{*name, *header};
        }
    }
    return std::nullopt;
}

std::optional<std::string> dat_enter_file_header(int row, std::string_view offered,
                                                 std::string_view file_name) {
    const Window window = con_open_window({row, 1, SCREEN_COLUMNS, 3}, FrameStyle::double_line);
    con_put_text(row, 2,
                 file_name.empty() ? " Enter  job header "
                                   : " Enter file header for " + std::string(file_name) + " ",
                 Colour::prompt);
    // The offered header is cut to the capacity of the field before its trailing blanks go.
    return con_edit_text_field({.row = row + 1, .column = 2, .capacity = HEADER_LENGTH},
                               trim_end(offered.substr(0, HEADER_LENGTH)));
}

void dat_show_file_header(int row, std::string_view kind, std::string_view name,
                          std::string_view header) {
    // Both rows are cleared first, so that nothing of a longer earlier header remains beyond the
    // new text.
    con_clear_lines(row, 2);
    con_put_text(row, 1, "header of " + padded(kind, 8) + " file: ");
    con_write_text(name, Colour::value);
    con_put_text(row + 1, 1, header.substr(0, SCREEN_COLUMNS - 1));
}

}  // namespace zem
