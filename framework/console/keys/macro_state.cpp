/*
 * Holds the one macro state that recording and playback share, and converts between keys, macro
 * numbers, file names and stored bytes.
 */
#include "framework/console/keys/macro_state.hpp"

namespace zem {

MacroState& con_macro_state() {
    static MacroState state;
    return state;
}

std::optional<int> con_macro_number(Key key) {
    if (key < Key::alt_f1 || key > Key::alt_f10) return std::nullopt;
    // Relies on consecutive scan codes for the ten keys: Alt-F3 lies 2 above Alt-F1 and gives 3.
    return scan_code_of(key) - scan_code_of(Key::alt_f1) + 1;
}

std::string con_macro_bytes(Key key) {
    std::string bytes(1, character_of(key));
    if (is_extended(key)) bytes += static_cast<char>(scan_code_of(key));
    return bytes;
}

std::string con_macro_digits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string con_macro_file_name(int number, std::string_view ending) {
    return "zemAlt" + con_macro_digits(number) + std::string(ending);
}

}  // namespace zem
