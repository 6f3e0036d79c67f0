#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/files/file_unit.hpp"
#include "platform/key.hpp"

/// A macro file holds an ordinary key as its character, an extended key as a zero byte and its
/// scan code, and comments in braces.
namespace zem {

inline constexpr int MACRO_COUNT = 10;

/// The macro being recorded, until it is saved under its key.
inline constexpr std::string_view MACRO_RECORDING_NAME = "zemterm.mac";
inline constexpr char MACRO_COMMENT_START = '{';
inline constexpr char MACRO_COMMENT_END = '}';

enum class MacroMode { idle, recording, playing };

struct MacroState {
    MacroMode mode = MacroMode::idle;
    std::optional<FileUnit> file;  ///< open unless idle
};

MacroState& con_macro_state();

/// 1 to 10 for Alt-F1 to Alt-F10.
std::optional<int> con_macro_number(Key key);

/// The key as a macro file holds it.
std::string con_macro_bytes(Key key);

/// "01" to "10".
std::string con_macro_digits(int number);

std::string con_macro_file_name(int number, std::string_view ending = ".mac");

}  // namespace zem
