/*
 * Translates a StoredSession to and from fixed-column text. Reading passes six records in a fixed
 * order to one reader each, puts defaults in place if any is lacking, brings numbers into range
 * and only then takes the listing and macro units. Writing uses the same order and widths, so a
 * change to a field on one side needs the same change on the other. The file has no mark for the
 * two optional records: output_mode and macro_mode alone tell whether they are there.
 */
#include "framework/wiring/state_file.hpp"

#include <algorithm>
#include <vector>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/number_parser.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr int RECORD_TEXT = 79;
constexpr int NAME_WIDTH = 40;
constexpr int CARRIED_NAME_WIDTH = 41;
constexpr int WORK_DIRECTORY_WIDTH = 30;
constexpr int GAP_BEFORE_MODULES = 17;
constexpr int WORD_WIDTH = 5;
constexpr int COLOUR_WIDTH = 4;
constexpr int BYTE_WIDTH = 2;
constexpr int POSITION_WIDTH = 10;

constexpr int MOST_RECENT_MODULES = 10;
constexpr int LAST_MODULE_NUMBER = 32;
constexpr int OMIT_DATE = 1;
constexpr int OMIT_TIME = 2;
constexpr int MACRO_PLAYING = 1;
constexpr int MACRO_RECORDING = 2;
// Two screen heights share one number, the second multiplied by this base. 25 and 50 lines give 25
// + 256 * 50 = 12825, which fits five columns; reading gets 25 back as the remainder and 50 as the
// quotient.
constexpr int LINE_COUNT_BASE = 256;

// A case table takes 11 lines of a page for its head and prints its rows in tens.
constexpr int LEAST_LINES_PER_PAGE = 21;

constexpr StoredColours COLOUR_SET{0x70, 0x79, 0x74, 0x7F, 0x17, 0x07, 0x07};

/// The fields of one record, from left to right. A number that cannot be read leaves its setting.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : rest_(record) {}

    // Takes the next columns and moves on. Past the end of the record the field is short or empty
    // and nothing is thrown, so readers need not check lengths.
    std::string_view field(int width) {
        const std::string_view taken = rest_.substr(0, width);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string text(int width) { return std::string(trim_end(field(width))); }

    int number(int width, int fallback = 0) {
        return out_read_int_field(field(width)).value_or(fallback);
    }

    // The present value of the setting is the fallback, so it must be set before the call. The
    // cast checks no range: an enum may hold a number without an enumerator until clamp_settings
    // has run.
    template <typename Setting>
    void read(int width, Setting& setting) {
        setting = static_cast<Setting>(number(width, static_cast<int>(setting)));
    }

private:
    std::string_view rest_;
};

void read_job_header(RecordReader record, StoredSession& stored) {
    stored.output.job_header = record.text(RECORD_TEXT);
}

void read_carried_name(RecordReader record, StoredSession& stored) {
    stored.session.carried_file_name = record.text(CARRIED_NAME_WIDTH);
}

void read_data_file(RecordReader record, StoredSession& stored) {
    stored.session.data_file_name = record.text(NAME_WIDTH);
    stored.session.work_directory = record.text(WORK_DIRECTORY_WIDTH);
}

void read_selection_and_modules(RecordReader record, StoredSession& stored) {
    stored.session.selection_file_name = record.text(NAME_WIDTH);
    record.field(GAP_BEFORE_MODULES);
    const int count = record.number(BYTE_WIDTH);
    // A count outside 1 to 10 leaves the list as it was and its numbers unread. Ten modules just
    // fill the record: 40 + 17 + 2 + 10 * 2 = 79 columns.
    if (count < 1 || count > MOST_RECENT_MODULES) return;
    stored.session.recent_modules.resize(count);
    for (int& module : stored.session.recent_modules) {
        // A number that cannot be read counts as 0 and so becomes module 1.
        module = std::clamp(record.number(BYTE_WIDTH), 1, LAST_MODULE_NUMBER);
    }
}

// Fourteen words of five columns, 70 in all, in the order in which words_record writes them. The
// numbers are told apart by position alone, so a word added or dropped in the middle shifts all
// that follow.
void read_words(RecordReader record, StoredSession& stored) {
    SessionState& session = stored.session;
    record.read(WORD_WIDTH, session.swap_mode);
    record.read(WORD_WIDTH, stored.output.output_mode);
    record.read(WORD_WIDTH, session.data_file_state);
    record.read(WORD_WIDTH, session.selection_state);
    record.read(WORD_WIDTH, stored.weight_variable);
    record.read(WORD_WIDTH, stored.output.report_style);
    record.read(WORD_WIDTH, session.poll_break_in_playback);
    record.read(WORD_WIDTH, session.command_language_word);
    // One word holds both switches as bits: 3 omits date and time, 2 only the time, and 0 or an
    // unreadable word neither.
    const int omitted = record.number(WORD_WIDTH);
    stored.output.omit_date = (omitted & OMIT_DATE) != 0;
    stored.output.omit_time = (omitted & OMIT_TIME) != 0;
    session.keep_screen = record.number(WORD_WIDTH) > 0;
    record.read(WORD_WIDTH, session.timing_digits);
    // Zero or an unreadable word leaves both heights at their defaults.
    if (const int line_counts = record.number(WORD_WIDTH); line_counts > 0) {
        stored.screen_lines = line_counts % LINE_COUNT_BASE;
        session.second_screen_lines = line_counts / LINE_COUNT_BASE;
    }
    record.read(WORD_WIDTH, session.module_end_word);
    const int macro_word = record.number(WORD_WIDTH);
    if ((macro_word & MACRO_RECORDING) != 0) stored.macro_mode = MacroMode::recording;
    // Tested last, so playing wins when both bits are set.
    if ((macro_word & MACRO_PLAYING) != 0) stored.macro_mode = MacroMode::playing;
}

void read_devices(RecordReader record, StoredSession& stored) {
    OutputControl& output = stored.output;
    stored.session.swap_directory = record.text(SWAP_DIRECTORY_LENGTH);
    // Set before the loop so that a colour that cannot be read keeps its entry from this set.
    stored.session.colours = COLOUR_SET;
    for (int& colour : *stored.session.colours)
        record.read(COLOUR_WIDTH, colour);
    record.read(WORD_WIDTH, output.page_width);
    for (int& word : output.spare_page_words)
        record.read(WORD_WIDTH, word);
    record.read(WORD_WIDTH, output.eject_code);
    record.read(WORD_WIDTH, output.printer_chars);
    record.read(WORD_WIDTH, output.lines_per_page);
    record.read(BYTE_WIDTH, output.printer_port);
    record.read(BYTE_WIDTH, stored.session.spawn_mode);
    record.read(BYTE_WIDTH, stored.session.spare_spawn_word);
}

// Takes a record off the front of the caller's view, 81 bytes with its line end, of which the
// reader sees 79. With fewer bytes left the view stays as it is, so the next call fails too. The
// reader points into the same bytes and must not outlive them.
std::optional<RecordReader> take_record(std::string_view& bytes) {
    if (bytes.size() < SESSION_STATE_RECORD) return std::nullopt;
    const RecordReader record(bytes.substr(0, RECORD_TEXT));
    bytes.remove_prefix(SESSION_STATE_RECORD);
    return record;
}

std::optional<StoredUnit> take_unit(std::string_view& bytes) {
    std::optional<RecordReader> record = take_record(bytes);
    if (!record) return std::nullopt;
    StoredUnit unit{.name = record->text(NAME_WIDTH)};
    unit.position = out_read_long_field(record->field(POSITION_WIDTH)).value_or(0);
    // The record has been taken by now, so a refused listing does not shift the macro record
    // behind it.
    if (unit.position < 0) return std::nullopt;
    return unit;
}

/// What a short file said about names and output is not trusted; its other words stay.
void take_defaults(StoredSession& stored) {
    // Fields not named below, such as the work directory and the recent modules, keep what the
    // short file gave.
    const SessionState defaults;
    SessionState& session = stored.session;
    session.data_file_name.clear();
    session.selection_file_name.clear();
    session.carried_file_name.clear();
    session.data_file_state = defaults.data_file_state;
    session.selection_state = defaults.selection_state;
    session.keep_screen = defaults.keep_screen;
    session.timing_digits = defaults.timing_digits;
    session.swap_mode = defaults.swap_mode;
    stored.output = {};
    stored.macro_mode = MacroMode::idle;
}

template <typename Setting>
void clamp(Setting& setting, Setting least, Setting most) {
    setting = std::clamp(setting, least, most);
}

// Must run before the unit records are taken, because the modes decide how many are expected. An
// output mode beyond the last one becomes printer, for instance, and then a listing record is
// looked for. The enum ranges rest on the order of the enumerators.
void clamp_settings(StoredSession& stored) {
    SessionState& session = stored.session;
    OutputControl& output = stored.output;
    clamp(session.swap_mode, 1, 3);
    clamp(session.data_file_state, DataFileState::none, DataFileState::loaded);
    clamp(session.selection_state, SelectionState::off, SelectionState::on);
    clamp(session.spawn_mode, SpawnMode::automatic, SpawnMode::plain);
    clamp(output.output_mode, OutputMode::off, OutputMode::printer);
    clamp(output.report_style, ReportStyle::brief, ReportStyle::long_form);
    clamp(output.page_width, 79, 220);
    output.lines_per_page = std::max(output.lines_per_page, LEAST_LINES_PER_PAGE);
    // Not a range: whatever is not line_feed becomes form_feed.
    if (output.eject_code != EjectCode::line_feed) output.eject_code = EjectCode::form_feed;
}

// Sets the numbers side by side, each formatted to the same width. Enums and bools go through the
// cast to integers. At least one number is needed, as an empty pack does not compile here.
template <typename... Numbers>
std::string fields(int width, Numbers... numbers) {
    return (con_format_integer(static_cast<std::int64_t>(numbers), width) + ...);
}

std::string selection_and_modules_record(const SessionState& session) {
    std::string record = padded(session.selection_file_name, NAME_WIDTH) +
                         padded("", GAP_BEFORE_MODULES) +
                         fields(BYTE_WIDTH, session.recent_modules.size());
    for (const int module : session.recent_modules)
        record += fields(BYTE_WIDTH, module);
    return record;
}

std::string words_record(const StoredSession& stored) {
    const SessionState& session = stored.session;
    const OutputControl& output = stored.output;
    const int omitted = (output.omit_date ? OMIT_DATE : 0) | (output.omit_time ? OMIT_TIME : 0);
    const int line_counts = stored.screen_lines + LINE_COUNT_BASE * session.second_screen_lines;
    const int macro_word = (stored.macro_mode == MacroMode::playing ? MACRO_PLAYING : 0) |
                           (stored.macro_mode == MacroMode::recording ? MACRO_RECORDING : 0);
    return fields(WORD_WIDTH, session.swap_mode, output.output_mode, session.data_file_state,
                  session.selection_state, stored.weight_variable, output.report_style,
                  session.poll_break_in_playback, session.command_language_word, omitted,
                  session.keep_screen, session.timing_digits, line_counts, session.module_end_word,
                  macro_word);
}

std::string devices_record(const StoredSession& stored) {
    const SessionState& session = stored.session;
    const OutputControl& output = stored.output;
    std::string record = padded(session.swap_directory, SWAP_DIRECTORY_LENGTH);
    // A session without colours of its own writes the standard set, so the columns behind the
    // colours stay in place.
    for (const int colour : stored.session.colours.value_or(COLOUR_SET)) {
        record += fields(COLOUR_WIDTH, colour);
    }
    const auto [second_word, third_word] = output.spare_page_words;
    return record +
           fields(WORD_WIDTH, output.page_width, second_word == 4 ? 5 : second_word, third_word,
                  output.eject_code, output.printer_chars, output.lines_per_page) +
           fields(BYTE_WIDTH, output.printer_port, session.spawn_mode, session.spare_spawn_word);
}

// Without a unit the record has a blank name and position 0. It is still written, so that a macro
// record after it is not read as the listing.
std::string unit_record(const std::optional<StoredUnit>& stored) {
    const StoredUnit unit = stored.value_or(StoredUnit{});
    return padded(unit.name, NAME_WIDTH) + fields(POSITION_WIDTH, unit.position);
}

}  // namespace

StoredSession con_parse_state_file(std::string_view bytes) {
    StoredSession stored;
    for (const auto read : {read_job_header, read_carried_name, read_data_file,
                            read_selection_and_modules, read_words, read_devices}) {
        const std::optional<RecordReader> record = take_record(bytes);
        // Only the last result counts, and it is enough: once a record is lacking, all later ones
        // are too. Of 400 bytes four records take 324, the remaining 76 are too few, and the fifth
        // and sixth both fail.
        stored.complete = record.has_value();
        if (record) read(*record, stored);
    }
    if (!stored.complete) take_defaults(stored);
    clamp_settings(stored);
    // The listing comes before the macro, as in con_format_state_file. A file that ends here gives
    // no unit but is still complete.
    if (stored.output.output_mode != OutputMode::off) stored.listing = take_unit(bytes);
    if (stored.macro_mode != MacroMode::idle) stored.macro = take_unit(bytes);
    return stored;
}

std::string con_format_state_file(const StoredSession& stored) {
    const SessionState& session = stored.session;
    std::vector<std::string> records{stored.output.job_header,
                                     padded(session.carried_file_name, CARRIED_NAME_WIDTH),
                                     padded(session.data_file_name, NAME_WIDTH) +
                                         padded(session.work_directory, WORK_DIRECTORY_WIDTH),
                                     selection_and_modules_record(session),
                                     words_record(stored),
                                     devices_record(stored)};
    if (stored.output.output_mode != OutputMode::off) {
        records.push_back(unit_record(stored.listing));
    }
    if (stored.macro_mode != MacroMode::idle) records.push_back(unit_record(stored.macro));

    std::string bytes;
    for (const std::string& record : records)
        bytes += padded(record, RECORD_TEXT) + "\r\n";
    // One character for one, so no column moves.
    std::ranges::replace(bytes, '\0', ' ');
    return bytes;
}

}  // namespace zem
