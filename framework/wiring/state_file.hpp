#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/console/keys/macro_state.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/output/listing/output_control.hpp"

/// The session state file: text records of 79 characters and CR LF with numbers in fixed columns.
namespace zem {

inline constexpr std::size_t SESSION_STATE_RECORD = 81;
inline constexpr std::size_t LONGEST_STATE_FILE = 8 * SESSION_STATE_RECORD;
inline constexpr std::size_t SWAP_DIRECTORY_LENGTH = 10;

/// A file that one program leaves open for the next.
struct StoredUnit {
    std::string name;
    std::int64_t position = 0;
};

struct StoredSession {
    SessionState session;
    OutputControl output;  ///< only its settings
    int weight_variable = 0;
    int screen_lines = 25;
    MacroMode macro_mode = MacroMode::idle;
    std::optional<StoredUnit> listing;  ///< while output is on
    std::optional<StoredUnit> macro;    ///< while keys are played or recorded
    bool complete = false;              ///< the six records that are always there were read
};

/// Any bytes give a usable session: numbers are brought into their ranges, and a file that is too
/// short gives the defaults. No name or directory is looked up.
StoredSession con_parse_state_file(std::string_view bytes);

std::string con_format_state_file(const StoredSession& stored);

}  // namespace zem
