#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zem {

/// `dat_complete_file_name`, which says so when the name is invalid.
std::optional<std::string> dat_check_file_name(std::string_view name);

struct NewFileRequest {
    std::string_view prompt;
    std::string default_name;
    std::string_view extension;  ///< replaces that of the default name, unless empty
    std::string default_header;
    bool listing = false;    ///< text, which may take the place of no file of the suite's format
    bool selection = false;  ///< a condition, which may take the place of another one only
};

/// What the system keeps in the file that the name leads to, or would once it is written, so that
/// no output ever replaces it or grows it: the data file being analysed, the key file, a session or
/// macro file of any program's folder, a help file, a saved graph, the plot file, the graph
/// profile, or a program. Empty when none of them. Every road by which output reaches a file asks
/// it first.
enum class KeptFile {
    data_file,
    key_file,
    session_file,
    macro_file,
    help_file,
    saved_graph,
    plot_file,
    graph_profile,
    program,
};
/// The open key file counts unless `as_key_file` is false.
std::optional<KeptFile> dat_kept_file(std::string_view name, bool as_key_file = true);

/// Whether keys may be recorded into the named file, or an error mark left in it: it is a macro
/// file or no kept file at all, and no file in the format of the data files.
bool dat_is_only_a_key_file(std::string_view name);

/// "the data file", "a macro file", ...
std::string_view dat_kept_file_text(KeptFile kept);

/// Why a listing may not be written over the named file: a kept file, or another file in the
/// format of the data files. Empty when none of them.
std::optional<std::string_view> dat_listing_refusal(std::string_view name);

struct NewFile {
    std::string name;
    std::string header;
};

/// Asks for the name and header of a file to be written, and for leave to overwrite. It refuses the
/// current data file, the open listing, the key, session, macro and help files and programs; for a
/// listing every file in the format of the data files, and for a condition every such file but
/// another condition. It opens nothing. Empty after Esc.
std::optional<NewFile> dat_enter_new_file_name(const NewFileRequest& request);

/// The header of the named file, or the job header when the name is empty. Empty after Esc.
std::optional<std::string> dat_enter_file_header(int row, std::string_view offered,
                                                 std::string_view file_name);

/// "header of", the kind and the name on that row, and the header on the next.
void dat_show_file_header(int row, std::string_view kind, std::string_view name,
                          std::string_view header);

}  // namespace zem
