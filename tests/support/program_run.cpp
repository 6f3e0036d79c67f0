/*
 * Drives a program through files in place of a terminal. Before the start, the keys go into a
 * macro file, the listing is emptied, and a state file names both along with the data file. The
 * child then runs until it ends or its alarm goes off, and what it left behind is gathered into
 * one result. The file names are fixed and relative to the current directory, so runs at the same
 * time need separate folders.
 */
#include "tests/support/program_run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "framework/console/session/command_language.hpp"
#include "framework/console/text/text.hpp"
#include "framework/wiring/state_file.hpp"
#include "platform/terminal.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* KEY_FILE = "keys.zcl";
constexpr const char* LISTING_FILE = "listing.txt";
constexpr const char* ERROR_FILE = "standard_error.txt";

std::string key_file(std::string_view script) {
    std::string bytes;
    for (const Key key : parse_keys(script))
        bytes += con_macro_bytes(key);
    return bytes;
}

// Describes a session that is already under way, with the listing open on disk and the macro being
// played, so that the keys come from the key file.
std::string state_file(const ProgramCall& call) {
    StoredSession stored{.weight_variable = call.weight_variable,
                         .macro_mode = MacroMode::playing,
                         .listing = StoredUnit{LISTING_FILE},
                         .macro = StoredUnit{KEY_FILE}};
    stored.session.data_file_name = call.data_file;
    stored.session.data_file_state = DataFileState::named;
    stored.session.command_language_word = call.plain_macro ? 0 : ZCL_RUN_ACTIVE;
    stored.session.spawn_mode = static_cast<SpawnMode>(call.spawn_mode);
    stored.output.output_mode = OutputMode::disk;
    stored.output.report_style = call.report_style;
    return con_format_state_file(stored);
}

struct ProcessEnd {
    int exit_code;  ///< or 128 and the signal, as the shell gives it
    ProcessCost cost;
};

// Blocks until the child has ended. `wait4` also gives the resource use of this one child, where
// `getrusage` would add up all that have been waited for.
ProcessEnd run_without_terminal(const std::string& path, unsigned seconds_allowed) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(creat(ERROR_FILE, S_IRUSR | S_IWUSR), STDERR_FILENO);
        // A pending alarm outlives `execl`, so the parent's wait needs no limit of its own.
        alarm(seconds_allowed);
        execl(path.c_str(), path.c_str(), nullptr);
        // Reached only when `execl` fails. `_exit` leaves alone the exit handlers and unwritten
        // buffers that were copied from the test process.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        throw std::runtime_error("cannot run " + path);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // A program killed by signal 11 gives 139.
    return {.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            .cost = {elapsed.count(), usage.ru_maxrss}};
}

// A cell of the dump is two bytes, of which only the first, the character, is used. A row is
// trimmed and converted once it has all its columns; an incomplete last row is dropped.
std::string read_screen_dump() {
    if (!fs::exists(SCREEN_DUMP_NAME)) return {};
    const std::string cells = read_file(SCREEN_DUMP_NAME);
    std::string text;
    std::string row;
    for (std::size_t at = 0; at < cells.size(); at += 2) {
        row += cells[at];
        if (row.size() < platform::SCREEN_COLUMNS) continue;
        text += to_utf8(trim_end(row)) + '\n';
        row.clear();
    }
    return text;
}

std::set<fs::path> graph_files() {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    return files;
}

}  // namespace

ProgramRun run_program(const ProgramCall& call) {
    write_file(KEY_FILE, key_file(call.keys));
    write_file(LISTING_FILE, "");
    write_file(STATE_FILE_NAME, state_file(call));
    // A dump from an earlier run would otherwise be taken for this one's error screen.
    fs::remove(SCREEN_DUMP_NAME);
    // Graphs are told apart by path alone, so this must be noted before the start.
    const std::set<fs::path> older_graphs = graph_files();

    const ProcessEnd end = run_without_terminal(
        std::string(call.programs_folder) + "/" + std::string(call.program), call.seconds_allowed);
    // The program is expected to have rewritten the state file, from which its end word and its
    // place in the macro are read.
    const StoredSession left = con_parse_state_file(read_file(STATE_FILE_NAME));
    ProgramRun run{.exit_code = end.exit_code,
                   .end_word = left.session.module_end_word,
                   .listing = read_listing(LISTING_FILE),
                   .error_screen = read_screen_dump(),
                   .standard_error = read_file(ERROR_FILE),
                   .cost = end.cost};
    std::cerr << run.standard_error;
    if (left.macro) run.bytes_played = left.macro->position;
    for (const fs::path& file : graph_files()) {
        if (!older_graphs.contains(file)) run.graphs.push_back(read_file(file));
    }
    return run;
}

// A sign directly before a digit belongs to the number: behind "Range" in "Range 1-3 of 2.50" the
// numbers are 1, -3 and 2.5. Without the label the result is empty.
std::vector<double> numbers_after(std::string_view text, std::string_view label) {
    const std::size_t start = text.find(label);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start + label.size());
    const std::string line(text.substr(0, text.find('\n')));
    static const std::regex NUMBER(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::vector<double> numbers;
    for (std::sregex_iterator match(line.begin(), line.end(), NUMBER), end; match != end; ++match) {
        numbers.push_back(std::stod(match->str()));
    }
    return numbers;
}

}  // namespace zem::test
