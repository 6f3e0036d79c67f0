#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace zem {

/// What the framework knows of the program it is built into.
struct ModuleInfo {
    int number;                 ///< in the suite: 16 to 20
    std::string_view title;     ///< "ZEM/3: SURVIVAL ANALYSIS (PART 1)"
    std::string_view tag;       ///< " [zem/3: survival anal.]"
    std::string_view words[3];  ///< before the titles of a printed table: "ZEM/3:", "SURVIVAL", ...
};

const ModuleInfo& con_module();
void con_set_module(const ModuleInfo& module);

/// The codes that name the help files: the general one, then those of the five modules.
inline constexpr std::array<std::string_view, 6> HELP_FILE_CODES{"ZEM", "MAN", "DIS",
                                                                 "LOG", "SUR", "SU2"};

/// "SUR" for ZEM_SUR. It names the module's help file.
std::string_view con_module_code();

inline constexpr int MODULE_EXIT_CODE = 211;
/// The session file could not be written, so the end word there is the last program's: whoever
/// started this one learns of its end from the exit status alone.
inline constexpr int MODULE_FAILURE_EXIT_CODE = 1;
inline constexpr int MODULE_END_INTERRUPTED = 0;
inline constexpr int MODULE_END_ZCL_ERROR = 1;

/// The life of a module: opens the terminal, starts the session, runs `main_loop` and ends the
/// session. Returns the exit code for `main`, however the loop ended: `MODULE_EXIT_CODE`, or
/// `MODULE_FAILURE_EXIT_CODE` when the session file could not be written.
int con_run_module(const ModuleInfo& module, const std::function<void()>& main_loop);

/// The same on the terminal that is attached already.
int con_run_session(const ModuleInfo& module, const std::function<void()>& main_loop);

/// Carries an exit up to `con_run_module`, so that windows and unfinished files close on the way.
/// Nothing else catches it, and no destructor reads a key.
struct ProgramExit {
    int end_word;
};

[[noreturn]] void con_exit_program(int end_word);

/// Shows "ZEM: system error no" and ends the program.
[[noreturn]] void con_fatal_error(int number);

}  // namespace zem
