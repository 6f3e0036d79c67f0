/*
 * Drives the external graph programs over a laid-out record. On the shared route a loop reads the
 * state byte, starts the program that belongs to it and expects that program to leave a new state,
 * until a state has no program. On the file route the profile is merged first, then the plot file
 * is written, and one viewer run ends the job. Both routes lend the terminal to the programs and
 * take it back before they report a failure to start or an abnormal end.
 */
#include "framework/output/graph/graph_runner.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/child_programs.hpp"
#include "framework/console/session/module.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_header.hpp"
#include "framework/output/graph/codec/profile.hpp"
#include "framework/output/graph/graph_files.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "framework/output/listing/output_control.hpp"
#include "platform/files.hpp"

namespace zem {
namespace {

using platform::ChildResult;
using End = ChildResult::End;

constexpr std::uint8_t STATE_AFTER_ERROR = 9;
constexpr std::uint8_t STATE_CHUNKS_RENEWED = 10;
constexpr std::uint8_t STATE_RENEW_CHUNKS = 22;
constexpr std::uint8_t STATE_AFTER_FILE_ERROR = 23;

constexpr std::string_view SEE_PROGRAM = "zgx_see";
constexpr std::string_view ABNORMAL_END = "Graph program ended abnormally";

/// Empty for a state that ends the display.
std::string_view program_for(std::uint8_t state) {
    const auto among = [&](std::initializer_list<int> states) {
        return std::ranges::find(states, state) != states.end();
    };
    // No list holds GRAPH_STATE_END, so 4 falls through to the empty result, as does any unknown
    // state.
    if (among({1, 2, 28})) return SEE_PROGRAM;
    if (among({3, 5, 6, 7, 8, 12, 19, 20, 23, 25, 29, 30})) return "zgx_util";
    if (among({9, 10, 11})) return "zgx_lay";
    if (among({13, 14, 15, 16})) return "zgx_grhe";
    return {};
}

// One refusal can arrive in two ways: as the end of a start made here, or as a code in the error
// word when a graph program reports it. The table is searched by either member.
struct SystemError {
    End end;
    int code;  ///< as a graph program would store it
    std::string_view text;
};

constexpr std::array<SystemError, 4> SYSTEM_ERRORS{{
    {End::not_found, 2, "File not found"},
    {End::environment_too_big, 7, "Too big environment"},
    {End::not_executable, 8, "Not executable file"},
    {End::no_memory, 12, "Not enough memory"},
}};

/// One display on the shared-record route.
class StateRunner {
public:
    // The record is a view of the image's own memory, so what a program changes there is seen by
    // both, and the image has to outlive the runner.
    explicit StateRunner(RecordImage& image) : image_(image), record_(image.shared()) {}

    bool run() {
        for (;;) {
            // This state is served here and not by a program: 22 becomes 10, which then selects
            // zgx_lay.
            if (record_.state() == STATE_RENEW_CHUNKS) {
                image_.renew_series_chunks();
                record_.set_state(STATE_CHUNKS_RENEWED);
            }
            const std::string_view program = program_for(record_.state());
            if (program.empty()) return !failed_;
            run_step(program);
        }
    }

private:
    ChildResult start(std::string_view program) {
        std::vector<std::string> environment;
        // The see program alone gets environment entries. When no metafile name is free, the name
        // passed on is empty.
        if (program == SEE_PROGRAM) {
            environment = image_.environment(out_free_metafile_name(".cgm").value_or(""));
        }
        // Lent once and then kept from program to program, until end_with or the end of the
        // runner.
        if (!lent_) lent_.emplace();
        return con_run_program(program, std::array{image_.address()}, environment);
    }

    void run_step(std::string_view program) {
        // Read before the start, because the program overwrites it in the shared record.
        const std::uint8_t state = record_.state();
        const ChildResult result = start(program);
        const auto refusal = std::ranges::find(SYSTEM_ERRORS, result.end, &SystemError::end);
        if (refusal != SYSTEM_ERRORS.end()) {
            end_with(refusal->text);
        } else if (result.end == End::exited && result.exit_code == 1) {
            // Exit code 1 means that the reason is in the error word.
            out_handle_graph_error(record_.error_word());
        } else if (record_.state() == state) {
            // An unchanged state would select the same program again, without end.
            end_with(ABNORMAL_END);
        } else {
            // A step that got through makes the next error a first one again.
            recovering_ = false;
        }
    }

    void out_handle_graph_error(int code) {
        const auto known = std::ranges::find(SYSTEM_ERRORS, code, &SystemError::code);
        if (known != SYSTEM_ERRORS.end()) return end_with(known->text);
        // The step that follows an error fails too: it would do so for ever.
        if (recovering_) return end_with(ABNORMAL_END);

        // Recovery does not undo failed_: run() returns false even if the later steps succeed.
        failed_ = recovering_ = true;
        con_signal_error();
        const bool about_files = code >= 600 && code <= 699;
        // Set before zgx_err1 starts. Unless that program changes it, code 650 leads on to
        // zgx_util through state 23, and code 700 to zgx_lay through state 9.
        record_.set_state(about_files ? STATE_AFTER_FILE_ERROR : STATE_AFTER_ERROR);
        if (!start("zgx_err1").succeeded()) end_with("Insufficient DOS work space");
    }

    void end_with(std::string_view error) {
        failed_ = true;
        // Makes the loop in run() stop at its next look at the state.
        record_.set_state(GRAPH_STATE_END);
        // The terminal comes back before the message is put out.
        lent_.reset();
        out_graph_error(error);
    }

    RecordImage& image_;
    SharedGraph record_;
    std::optional<LentTerminal> lent_;
    bool failed_ = false;
    bool recovering_ = false;
};

// The default profile is written only where nothing has the name yet, so an existing one is left
// alone. A failure is reported but does not stop the graph.
void merge_profile(RecordImage& record) {
    if (!platform::name_taken(PROFILE_NAME) &&
        !out_write_graph_file(PROFILE_NAME, out_default_profile())) {
        out_graph_error(" profile create ");
    }
    const std::optional<std::string> profile = out_read_graph_file(PROFILE_NAME);
    if (!profile || !record.merge_profile(*profile)) out_graph_error(" profiler load ");
}

std::string viewer_option(GraphDestination destination) {
    if (destination == GraphDestination::screen) return "/7";
    return destination == GraphDestination::printer ? "/8" : "/9";
}

}  // namespace

bool out_show_graph_shared(RecordImage& record) {
    return StateRunner(record).run();
}

bool out_keep_plot_file(const RecordImage& record) {
    const std::optional<std::string> plot = record.plot_file();
    const std::optional<KeptFile> kept = dat_kept_file(PLOT_FILE_NAME);
    const std::optional<FileUnit>& listing = out_control().disk_listing;
    // The name counts as taken when it holds another kind of kept file, when it bears a file
    // signature, or when the disk listing is being written to it.
    const bool taken = (kept && *kept != KeptFile::plot_file) ||
                       dat_has_file_signature(PLOT_FILE_NAME) ||
                       (listing && listing->file.is_named(PLOT_FILE_NAME));
    return !taken && plot && out_write_graph_file(PLOT_FILE_NAME, *plot);
}

bool out_show_graph_file(RecordImage& record, GraphDestination destination) {
    merge_profile(record);
    if (!out_keep_plot_file(record)) {
        out_graph_error(" plot file write ");
        return false;
    }
    // The plot file stays, so that the graph viewer of the hot-key menu shows the last graph.
    const ChildResult result = [&] {
        // Lives only inside the lambda, so the terminal is back before the result is examined.
        const LentTerminal lent;
        return con_run_program("peek_n",
                               std::array{std::string(PLOT_FILE_NAME), viewer_option(destination)});
    }();

    if (result.end != End::exited) {
        out_graph_error(result.end == End::killed ? ABNORMAL_END : " load impossible ");
    } else if (!result.succeeded()) {
        con_signal_error();  // the viewer has said why
    }
    return result.succeeded();
}

}  // namespace zem
