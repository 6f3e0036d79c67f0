#pragma once

#include <optional>
#include <string>

/// A command-language run plays a key file like a macro, and any beep ends it with an error.
namespace zem {

/// Bits of the session's command-language word.
inline constexpr int ZCL_RUN_ACTIVE = 1;
inline constexpr int ZCL_RUN_FAILED = 2;

inline constexpr std::string_view ZCL_ERROR_MARK = "4";
inline constexpr std::string_view SCREEN_DUMP_NAME = "~zem.scr";

/// The settings of a run; what is empty stays as it is.
struct ZclStartBlock {
    std::optional<int> report_style;
    std::optional<std::string> job_header;
};

/// Consumes the start block at the key file's position, if there is one. A damaged block gives the
/// run up.
ZclStartBlock con_read_zcl_start_block();

/// During a run: saves the screen, leaves only the error mark in the key file and ends the program.
/// When that cannot be done the run is given up and the user takes over.
void con_zcl_error_exit();

}  // namespace zem
