#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/listing/output_control.hpp"

namespace zem::test {

struct ProgramCall {
    std::string_view program;    ///< "zem_sur"
    std::string_view data_file;  ///< in the current directory; named in the session state
    std::string keys;            ///< as for `parse_keys`; played from a command-language key file
    int weight_variable = 0;
    ReportStyle report_style = ReportStyle::long_form;
    int spawn_mode = 0;
    bool plain_macro = false;  ///< the keys are played as a macro, which a beep does not end
    unsigned seconds_allowed = 100;
    std::string_view programs_folder = ZEM_BIN_DIR;  ///< where the program is built
};

/// What a whole process took. It is there for the benchmark; no test looks at it.
struct ProcessCost {
    double seconds;
    long peak_kilobytes;
};

struct ProgramRun {
    int exit_code;             ///< 128 and the signal after a crash, SIGALRM when the time ran out
    int end_word;              ///< the module's number after a normal quit
    std::string listing;       ///< UTF-8 with plain line ends
    std::string error_screen;  ///< the screen dump, when a beep ended the run
    std::vector<std::string> graphs;  ///< the SVG files, in the order made
    std::string standard_error;
    std::optional<std::int64_t> bytes_played;  ///< empty when the keys ran out
    ProcessCost cost;
};

/// Runs a built program in the current directory without a terminal, with a disk listing open.
ProgramRun run_program(const ProgramCall& call);

/// The numbers on the first line of `text` that holds `label`, read from behind the label.
std::vector<double> numbers_after(std::string_view text, std::string_view label);

}  // namespace zem::test
