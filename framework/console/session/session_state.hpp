#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.hpp"

namespace zem {

/// The session state file, in the working folder.
inline constexpr std::string_view STATE_FILE_NAME = "conf_zem";

enum class DataFileState { none = 1, named = 2, loaded = 3 };
enum class SelectionState { no_file = 1, off = 2, on = 3 };
enum class SpawnMode { automatic = 0, swapping = 1, plain = 2 };

using StoredColours = std::array<int, 7>;

/// What one program of the suite leaves for the next in `conf_zem`. The output settings, the
/// weight and the macro state travel there too, from records of their own.
struct SessionState {
    std::string carried_file_name;
    std::string data_file_name;
    DataFileState data_file_state = DataFileState::none;
    std::string work_directory;  ///< empty, checked and as typed, or behind a blank
    std::string selection_file_name;
    std::string selection_file_header;
    SelectionState selection_state = SelectionState::off;
    std::vector<int> recent_modules{1, 3, 4, 5, 7, 16, 24, 2};
    int swap_mode = 1;
    std::string swap_directory;
    SpawnMode spawn_mode = SpawnMode::automatic;  ///< a stored value may be none of the three
    int spare_spawn_word = 0;
    bool poll_break_in_playback = false;
    int command_language_word = 0;
    bool keep_screen = false;
    int timing_digits = 555;  ///< mouse step, double-click wait, tone length
    /// As the user chose them, though this terminal may show fewer. Empty: the built-in set.
    std::optional<StoredColours> colours;
    int second_screen_lines = 25;
    int module_end_word = 0;
};

SessionState& con_session();

/// Whether the timing digits leave the warning tone audible.
bool con_tone_enabled();

platform::MouseSettings con_mouse_settings();

}  // namespace zem
