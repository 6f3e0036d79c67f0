#pragma once

#include <string_view>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/window.hpp"

namespace zem {

enum class Message {
    invalid_file_name = 1,
    file_not_found,
    not_a_data_file,
    empty_file,
    read_error,
    write_error,
    select_data_file,
    out_of_work_space,
    option_not_available,
    not_executed,
    internal_error,
    set_printer,
    cannot_open_work_file,
    no_file_to_save,
    do_not_overwrite,
    end_of_output,
    cannot_open_print_file,
    help_file_not_found,
    no_window_space,
    no_program_selected,
    file_operation_error,
    disk_full,
    insufficient_disk_space,
    no_cases_in_subset,
    number_25,
    too_many_pairs,
    select_independent_variable,
    select_different_codes,
    independent_among_dependent,
    select_two_variables,
    no_cases_in_subset_again,
    zero_variance,
    no_valid_cases,
};

enum class Question {
    ok = 1,
    input_lost,
    updates_lost,
    copy_instead_of_rename,
    break_action,
    redirect_full_disk,
    exit_program,
    output_lost,
    save_selection,
    redirect_printer,
    save_correlations,
};

enum class Hint { file_name = 1, variable_by_name, review_values, global_file_name };

/// Sounds the warning. In a command-language run the next key wait then ends the run.
void con_beep();

/// The same sound for a warning after which the work goes on, in a command-language run too.
void con_play_tones();

/// These three cover the last row until a key is pressed. None of them beeps.
void con_show_message(Message message, KeySource source = KeySource::any);
void con_show_message_line(std::string_view text, KeySource source = KeySource::any);
void con_show_error_line(std::string_view text);

/// Yes is "y" or Enter, no is "n" or Esc.
bool con_ask_question(Question question, KeySource source = KeySource::any);
bool con_ask_bottom_line(std::string_view text, KeySource source = KeySource::any);

/// Waits for such an answer to a question that the caller has drawn.
bool con_read_yes_no(KeySource source = KeySource::any);

enum class Answer { yes, no, escape };

/// Writes " (y/n) " at the position and waits.
Answer con_ask_yes_no();

/// " OK? " on that row; the rows from there down are cleared before and after.
bool con_confirm_ok(int row);

/// Stays on the last row until that is drawn again.
void con_show_hint_line(Hint hint);

/// Shows "press any key to continue" until a key is pressed.
void con_wait_key_prompt(int row, int column);
void con_wait_key_bottom();

/// The notes of long operations. Each is on the terminal when the call returns.
void con_toggle_busy_dots(int row, int column);
void con_show_wait_text(int row, int column, std::string_view text);
void con_show_status_text(int row, int column, std::string_view text);  ///< in the prompt colour
Window con_show_computing_box(int row, int column);

/// " Printing... " while output is on; the rest of the row is cleared either way.
void con_show_printing_note(int row, int column);

/// The wait text that suits the output device.
void con_show_wait_note(int row, int column);

void con_reset_busy_dots();

}  // namespace zem
