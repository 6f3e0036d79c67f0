#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/files/file_unit.hpp"

namespace zem {

enum class OutputMode { off = 1, disk = 2, printer = 3 };
enum class ReportStyle { brief = 1, short_form = 2, medium = 3, long_form = 4 };
enum class PrinterCharacters { folded = 1, line_graphics = 2 };  ///< any other value: plain rules
enum class EjectCode { line_feed = 0x0A0D, form_feed = 0x0C0D };

struct OutputControl {
    OutputMode output_mode = OutputMode::off;
    ReportStyle report_style = ReportStyle::brief;
    bool omit_date = false;
    bool omit_time = false;
    bool centre_job_header = false;
    std::string job_header;
    int page_width = 79;
    int lines_per_page = 60;
    EjectCode eject_code = EjectCode::form_feed;
    PrinterCharacters printer_chars = PrinterCharacters::line_graphics;
    int printer_port = 0;
    int spare_page_words[2] = {1, 1};

    int line_counter = 1;
    int page_number = 1;
    bool page_started = false;  ///< the first page of a run begins without an eject
    std::optional<FileUnit> disk_listing;
    bool printer_open = false;
};

OutputControl& out_control();

bool out_output_on();

/// Output can be on before its device has been opened.
inline bool out_device_is_open() {
    return out_control().disk_listing.has_value() || out_control().printer_open;
}

/// Output is on and the report style is above BRIEF: summaries and specification blocks are
/// printed.
bool out_prints_summaries();

/// Opens the device of the output mode unless it is open, asking for the name of a disk listing.
/// The mode is off afterwards when the user gives up.
void out_open_output();

/// Closes the device and sets the mode; the new device is not opened yet.
void out_change_output_mode(OutputMode mode);

/// Off, disk, printer, off.
OutputMode out_next_output_mode(OutputMode mode);

/// With output off: says so and opens the hot-key menu. True when a device is open afterwards.
bool out_require_output();

/// Sends the bytes to the device as they are, and asks the user what to do when that fails. False
/// when they were not written: output is off then.
bool out_put_record(std::string_view record);

struct DateTimeText {
    std::string date;  ///< "12-31-99"; empty when page headers omit it
    std::string time;  ///< "23:59:59"; likewise
};

DateTimeText out_format_date_time();

}  // namespace zem
