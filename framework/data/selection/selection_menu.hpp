#pragma once

#include <string_view>

namespace zem {

/// What selection files are called on the screen and in the listing.
inline constexpr std::string_view SELECTION_KEYWORD = "\"SELECT\"";

/// The "F8 - select:" action: switches a selection off, or lets the user type or load a condition.
void dat_run_selection_menu(int message_row);

/// Compiles the condition's text again for the current file, whose text values may have other
/// codes than those of the file that it was compiled for. A condition that the file can no longer
/// satisfy is reported and switched off.
bool dat_recompile_selection();

/// Asks whether to save the condition, and does.
void con_ask_save_selection();

/// Loads the selection file that the session left switched on; when it cannot, selection is off.
void dat_restore_selection(int message_row);

/// Before the program ends: only a saved condition can stay on for the next one.
void dat_settle_selection();

}  // namespace zem
