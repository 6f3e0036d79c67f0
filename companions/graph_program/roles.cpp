/*
 * Chooses a job by the name under which the program was started and turns the outcome into an exit
 * code. PEEK.EXE and PEEK_N work on a plot file through run_on_file; other names need a shared
 * record in the arena, which word 1 leads to, and go to run_on_record. Failures with a record are
 * left in its error word, while failures with a file are reported to the user.
 */
#include "companions/graph_program/roles.hpp"

#include <optional>

#include "companions/graph_program/viewer.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/graph/graph_codec.hpp"
#include "framework/output/graph/graph_files.hpp"
#include "platform/files.hpp"

namespace zem::graph {
namespace {

constexpr int SUCCESS = 0;
constexpr int FAILURE = 1;

/// Error words from 600 to 699 are about the graph programs' own files.
constexpr int CANNOT_SAVE = 610;
constexpr int DAMAGED_RECORD = 611;

void report(const std::string& message, const Surroundings& surroundings) {
    if (const auto canvas = surroundings.open_canvas()) {
        show_message(*canvas, message);
    } else {
        // Messages are kept in the code page, which show_message takes as it is; the stream gets
        // UTF-8.
        surroundings.errors << to_utf8(message) << '\n';
    }
}

std::string error_text(int code) {
    if (code == CANNOT_SAVE) return std::string(CANNOT_SAVE_TEXT);
    if (code == DAMAGED_RECORD) return "The graph record is damaged.";
    return "Graph error " + std::to_string(code) + '.';
}

/// False when the graph was to be saved and could not be.
bool deliver(const GraphRecord& graph, bool on_screen, const Surroundings& surroundings) {
    if (!on_screen) return save_graph(graph).has_value();
    // Without a canvas nothing is shown, and the result is still true: only saving can fail here.
    if (const auto canvas = surroundings.open_canvas()) view_graph(*canvas, graph);
    return true;
}

// Callers return right after this, so the state of the record stays as it was. The ZGX_ERR1 role
// later turns the code into a message.
int fail(SharedGraph& record, int code) {
    record.set_error_word(code);
    return FAILURE;
}

int run_on_record(std::string_view role, SharedGraph record, const Surroundings& surroundings) {
    if (role == "ZGX_SEE") {
        const std::optional<GraphRecord> graph = record.decode();
        if (!graph) return fail(record, DAMAGED_RECORD);
        const bool on_screen = record.destination() == GraphDestination::screen;
        if (!deliver(*graph, on_screen, surroundings)) return fail(record, CANNOT_SAVE);
    } else if (role == "ZGX_ERR1") {
        report(error_text(record.error_word()), surroundings);
    }
    // Roles without a branch above, ZGX_UTIL among them, do nothing but set the state.
    record.set_state(role == "ZGX_UTIL" ? GRAPH_STATE_SEE : GRAPH_STATE_END);
    return SUCCESS;
}

int run_on_file(std::string_view name, bool on_screen, const Surroundings& surroundings) {
    const std::optional<std::string> bytes = out_read_graph_file(name);
    // Bytes without a graph mean a damaged file, and no bytes an unreadable one; the message below
    // tells them apart. A graph that gets that far could not be saved.
    const std::optional<GraphRecord> graph = bytes ? out_decode_plot_file(*bytes) : std::nullopt;
    if (graph && deliver(*graph, on_screen, surroundings)) return SUCCESS;
    report(graph ? error_text(CANNOT_SAVE)
                 : "The plot file " + std::string(name) +
                       (bytes ? " is damaged." : " cannot be read."),
           surroundings);
    return FAILURE;
}

}  // namespace

int run_graph_program(std::span<const std::string> words, const Surroundings& surroundings) {
    // A word that is not there reads as empty, so optional arguments need no check of their own.
    const auto word = [&](std::size_t index) { return index < words.size() ? words[index] : ""; };
    const std::string path = word(0);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    // "/bin/peek_n" becomes "PEEK_N".
    const std::string role = con_to_upper(path.substr(path.rfind('/') + 1));

    if (role == "PEEK.EXE") {
        // Checked first because a missing file is no failure here, whereas run_on_file would
        // report one.
        if (platform::file_exists(PLOT_FILE_NAME))
            return run_on_file(PLOT_FILE_NAME, true, surroundings);
        report("There is no plot file to show.", surroundings);
        return SUCCESS;
    }
    if (role == "PEEK_N") {
        const std::string name = word(1).empty() ? std::string(PLOT_FILE_NAME) : from_utf8(word(1));
        // "/8" or "/9" as the third word saves the graph; anything else, or nothing, shows it.
        return run_on_file(name, word(2) != "/8" && word(2) != "/9", surroundings);
    }
    if (const std::optional<SharedGraph> record = SharedGraph::at(surroundings.arena, word(1))) {
        return run_on_record(role, *record, surroundings);
    }
    surroundings.errors << "This program draws the graphs of the ZEM modules, which start it.\n";
    return FAILURE;
}

}  // namespace zem::graph
