/*
 * Holds the output settings, opens the printer or the disk listing, and passes records to
 * whichever is in use. out_put_record is the way through which listing text leaves: it looks for a
 * break, opens the device if needed, and tries until the record is written or output is off.
 * Failures are settled with the user, who may try again, redirect to disk or give up. The mode in
 * the shared OutputControl carries the outcome back to the loop, so it has to be read again after
 * each attempt.
 */
#include "framework/output/listing/output_control.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "platform/clock.hpp"
#include "platform/printer.hpp"

namespace zem {
namespace {

void switch_output_off() {
    out_change_output_mode(OutputMode::off);
}

/// The next page start then writes a header.
void begin_listing() {
    out_control().line_counter = 1;
}

void open_printer() {
    OutputControl& control = out_control();
    if (control.printer_open) return;
    // One device is held at a time: this drops the disk listing, and open_disk_listing clears
    // printer_open in turn.
    control.disk_listing.reset();
    // The printer is a file here, and it may lead to one that the system keeps.
    if (const std::optional<std::string_view> kept =
            dat_listing_refusal(platform::printer_file())) {
        con_beep();
        con_show_message_line(" The printer leads to " + std::string(*kept) + "; output is off.");
        switch_output_off();
        return;
    }
    // Asks again until the printer is ready or the user says no, which switches output off.
    while (!platform::printer_ready()) {
        if (!con_ask_bottom_line(" Is printer ok?", KeySource::keyboard)) {
            switch_output_off();
            return;
        }
    }
    control.printer_open = true;
    begin_listing();
}

void open_disk_listing() {
    OutputControl& control = out_control();
    if (control.disk_listing) return;
    control.printer_open = false;
    // A blank job header takes the header of the data file as its default; the one entered in the
    // dialogue replaces it once the file has been created.
    if (trim(control.job_header).empty() && dat_has_data_file()) {
        control.job_header = dat_current_file().description().header;
    }
    const std::string& data_file = con_session().data_file_name;
    const NewFileRequest request{.prompt = " Enter name of output for PRINTER ",
                                 .default_name = data_file.empty() ? "noname" : data_file,
                                 .extension = "d",
                                 .default_header = control.job_header,
                                 .listing = true};
    // A name that cannot be created brings the dialogue back. Leaving it without a name ends the
    // loop and switches output off.
    while (const std::optional<NewFile> chosen = dat_enter_new_file_name(request)) {
        control.disk_listing = dat_create_unit(chosen->name);
        if (control.disk_listing) {
            control.job_header = chosen->header;
            begin_listing();
            return;
        }
        con_beep();
        con_show_message(Message::invalid_file_name);
    }
    switch_output_off();
}

/// Afterwards a new disk listing is open, or output is off.
void out_write_failure_dialogue(Question redirect) {
    // Has to come first, because it drops the unit that failed. open_disk_listing would otherwise
    // find a listing open and return without asking for a new name.
    switch_output_off();
    if (con_ask_question(redirect, KeySource::keyboard)) {
        out_change_output_mode(OutputMode::disk);
        open_disk_listing();
    } else if (con_ask_question(Question::exit_program, KeySource::keyboard)) {
        con_exit_program(MODULE_END_INTERRUPTED);
    }
}

bool write_to_disk(std::string_view record) {
    if (out_control().disk_listing->write(record)) return true;
    dat_report_write_error();
    out_write_failure_dialogue(Question::redirect_full_disk);
    // False even when a new listing is open by now: the loop in out_put_record then writes the
    // same record there.
    return false;
}

bool write_to_printer(std::string_view record) {
    if (platform::print(record)) return true;
    if (platform::printer_ready()) {
        out_write_failure_dialogue(Question::redirect_printer);
    } else if (!con_ask_bottom_line(" Printer not ready. Try again? (Y/N)", KeySource::keyboard)) {
        // If the user wants to try again, the mode stays as it is and out_put_record prints the
        // whole record once more.
        switch_output_off();
    }
    return false;
}

/// A file that was broken off says so, and is not taken for a complete one.
void break_off_listing() {
    std::optional<FileUnit>& listing = out_control().disk_listing;
    // The notice has to be written before output is switched off, which drops the unit. There may
    // be no unit yet, as output can be on before its device is opened. A failure here is reported
    // without the redirect questions.
    if (listing && !listing->write("\r\nTerminated by user\r\n")) dat_report_write_error();
    switch_output_off();
}

std::string two_digit_fields(int first, int second, int third, char separator) {
    // Adding 100 and cutting the first digit keeps the leading zero: 5 becomes 105 and then "05",
    // and the year 1999 gives "99".
    const auto digits = [](int value) { return std::to_string(100 + value % 100).substr(1); };
    return digits(first) + separator + digits(second) + separator + digits(third);
}

}  // namespace

OutputControl& out_control() {
    static OutputControl control;
    return control;
}

bool out_output_on() {
    return out_control().output_mode != OutputMode::off;
}

bool out_prints_summaries() {
    return out_output_on() && out_control().report_style > ReportStyle::brief;
}

void out_open_output() {
    // The mode is read again for the second test, so giving up on the disk listing does not lead
    // to the printer.
    if (out_control().output_mode == OutputMode::disk) open_disk_listing();
    if (out_control().output_mode == OutputMode::printer) open_printer();
}

void out_change_output_mode(OutputMode mode) {
    OutputControl& control = out_control();
    control.disk_listing.reset();
    control.printer_open = false;
    control.output_mode = mode;
}

OutputMode out_next_output_mode(OutputMode mode) {
    if (mode == OutputMode::off) return OutputMode::disk;
    return mode == OutputMode::disk ? OutputMode::printer : OutputMode::off;
}

bool out_require_output() {
    if (!out_output_on()) {
        con_beep();
        con_show_message(Message::set_printer);
        con_show_hotkey_menu();
    }
    // The menu may have changed the mode, and opening the device may switch it off again, so the
    // answer is taken only after both.
    out_open_output();
    return out_output_on();
}

bool out_put_record(std::string_view record) {
    // The break is checked once for each record, before the device is opened. After a break output
    // is off, so nothing is opened, the loop is skipped and the record is lost.
    if (out_output_on() && con_check_break()) break_off_listing();
    out_open_output();
    while (out_output_on()) {
        // A failed printer write may have moved output to disk, so the device is chosen anew in
        // each round. By then the disk listing is open: either out_open_output or the failure
        // dialogue has opened it, or output is off.
        const bool to_disk = out_control().output_mode == OutputMode::disk;
        if (to_disk ? write_to_disk(record) : write_to_printer(record)) return true;
    }
    return false;
}

DateTimeText out_format_date_time() {
    const platform::DateTime now = platform::local_time();
    DateTimeText text;
    if (!out_control().omit_date) text.date = two_digit_fields(now.month, now.day, now.year, '-');
    if (!out_control().omit_time) {
        text.time = two_digit_fields(now.hour, now.minute, now.second, ':');
    }
    return text;
}

}  // namespace zem
