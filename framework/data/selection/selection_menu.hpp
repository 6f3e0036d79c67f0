#pragma once

namespace zem {

/// The "F8 - select:" action: switches a selection off, or lets the user type or load a condition.
void dat_run_selection_menu(int message_row);

/// Asks whether to save the condition, and does.
void con_ask_save_selection();

}  // namespace zem
