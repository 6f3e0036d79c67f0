/*
 * Offers data file, weight, output and selection as a small framed menu and shows their settings.
 * take_key passes keys to dat_run_menu_step and runs the item taken, whose handler changes
 * settings that live outside the panel; draw reads them back from there, so nothing has to be kept
 * in step. Being active decides which keys the panel claims: function keys at any time, the cursor
 * keys and Space just while it holds the highlight, apart from the PgDn that enters it.
 */
#include "framework/data/menus/setup_panel.hpp"

#include <utility>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/data/selection/selection_menu.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem {
namespace {

constexpr int LEFT_COLUMN = 4;
constexpr int RIGHT_COLUMN = 46;
// A highlight reaches one column beyond its item on both sides. Left values fill columns 21 to 43
// at most and so stay clear of column 45, where the highlight of an item at 46 begins.
constexpr int LEFT_VALUES = 21;
constexpr int RIGHT_VALUES = 61;
constexpr int LEFT_VALUE_WIDTH = 23;
constexpr int RIGHT_VALUE_WIDTH = 18;
constexpr int HEADER_NAME_COLUMN = 26;

// The frame takes panel_row - 1 to panel_row + 2, so this is the first row below it: 23 for a
// panel at 20. Prompts, messages and file headers share the space from here down.
int message_row(int panel_row) {
    return panel_row + 3;
}

bool require_data_file() {
    if (dat_has_data_file()) return true;
    con_beep();
    con_show_message(Message::select_data_file);
    return false;
}

std::optional<std::string> enter_data_file_name(int row) {
    const SessionState& session = con_session();
    con_clear_to_bottom(row);
    con_show_hint_line(Hint::file_name);
    // Holds a text from the start, so it can be read for the field below before the first edit.
    std::optional<std::string> typed =
        session.data_file_name.empty() ? "noname" : session.data_file_name;
    const PromptedField prompted{
        .field = {.row = row,
                  .column = 2,
                  .capacity = FILE_NAME_LENGTH,
                  .first_key_replaces = *typed != dat_in_directory(session.work_directory, ""),
                  .kind = FieldKind::file_name},
        .label = "Enter DATA file name",
        .keys_at = {row + 1, 24}};
    // A name that fails the check comes back into the field as typed, to be corrected. An edit
    // that yields no text ends the loop.
    while ((typed = con_edit_prompted_fields(prompted, *typed))) {
        if (auto name = dat_check_file_name(*typed)) return name;
    }
    return std::nullopt;
}

/// The weight and the selection go with it; its name stays, to be offered again.
void give_up_data_file() {
    // The question has to come first, while the selection is still active.
    if (dat_selection_active() && dat_selection().changed) con_ask_save_selection();
    dat_weight().on = false;
    con_session().selection_state = SelectionState::off;
    con_session().data_file_state = DataFileState::none;
    out_names_switch_off();
}

void dat_choose_weight_variable() {
    WeightSetting& weight = dat_weight();
    // The item works as a switch: with a weight on it just turns it off, and the next call asks
    // for a variable.
    if (weight.on) {
        weight.on = false;
        return;
    }
    if (!require_data_file()) return;
    const int row = con_row_from_bottom(1);
    con_clear_to_bottom(row);
    con_put_text(row, 1, " Enter variable number ", Colour::prompt);
    const SetupField field{
        .row = row, .column = 25, .width = 4, .message_at = {row, 31}, .variable_number = true};
    // The upper bound is the variable count of the current file, hence the check for a file above.
    // An abandoned entry leaves the weight off.
    if (const auto variable =
            con_edit_number_in_range(field, std::nullopt, 1, dat_current_file().variable_count())) {
        weight = {.on = true, .variable = *variable};
    }
}

void choose_output() {
    out_change_output_mode(out_next_output_mode(out_control().output_mode));
}

// A changed selection no longer matches its file, so selection_text then shows ON instead of the
// file name.
bool selection_is_from_file() {
    return dat_selection_active() && !dat_selection().changed &&
           !con_session().selection_file_name.empty();
}

/// The end of a name says more than its start.
std::string fitted_name(std::string_view name, int width) {
    const auto room = static_cast<std::size_t>(width);
    // With a width of 18, a name of 20 characters loses its first 2. The comparison also keeps the
    // unsigned subtraction from wrapping round for short names.
    return std::string(name.size() > room ? name.substr(name.size() - room) : name);
}

std::string_view output_text() {
    switch (out_control().output_mode) {
        case OutputMode::disk:
            return "DISK";
        case OutputMode::printer:
            return "ON";
        default:
            return "OFF";
    }
}

std::string selection_text() {
    if (selection_is_from_file()) {
        return fitted_name(con_session().selection_file_name, RIGHT_VALUE_WIDTH);
    }
    return dat_selection_active() ? "ON" : "OFF";
}

/// "   137c *  8v /N": cases, variables and the precision of the values.
std::string size_text(const DataFile& file) {
    // From six digits on, the blank before the star is dropped, so that " 99999c *" and "
    // 100000c*" are equally long.
    constexpr int LONG_COUNT = 100'000;
    const bool single = file.description().value_size == ValueSize::single_precision;
    return " " + std::to_string(file.case_count()) +
           (file.case_count() < LONG_COUNT ? "c *" : "c*") +
           con_format_integer(file.variable_count(), 3) + "v " + (single ? "/N " : "/E ");
}

void draw_values(int row) {
    // The session keeps the name of a file that was given up, so this decides whether the name is
    // shown. It also keeps the weight variable from being looked up without a file.
    const bool loaded = dat_has_data_file();
    const WeightSetting& weight = dat_weight();
    con_put_text(row, LEFT_VALUES,
                 loaded ? fitted_name(con_session().data_file_name, LEFT_VALUE_WIDTH) : "noname",
                 Colour::value);
    con_put_text(row + 1, LEFT_VALUES,
                 loaded && weight.on ? dat_variable(weight.variable).name : "OFF", Colour::value);
    con_put_text(row, RIGHT_VALUES, output_text(), Colour::value);
    con_put_text(row + 1, RIGHT_VALUES, selection_text(), Colour::value);
}

// To be called only with a data file loaded, as it reads the description of the current file at
// once.
void draw_file_headers(int row) {
    const SessionState& session = con_session();
    const DataFile& file = dat_current_file();
    // This row is the bottom line of the frame, so the frame must be drawn before.
    con_put_text(row - 1, LEFT_VALUES - 1, size_text(file), Colour::value);
    dat_show_file_header(row, "D A T A ", session.data_file_name, file.description().header);
    if (!selection_is_from_file()) return;
    // For a panel at 20 the data file header is at row 23 and the selection header at row 25. On a
    // screen of 25 lines nothing is left below that, so the header text goes beside the name: at
    // column 26 + 8 + 2 = 36 for a name of 8 characters.
    const bool room_below = row + 2 < con_screen_lines();
    const std::string& header = session.selection_file_header;
    dat_show_file_header(row + 2, SELECTION_KEYWORD, session.selection_file_name, header);
    if (!room_below) {
        const int column =
            HEADER_NAME_COLUMN + static_cast<int>(session.selection_file_name.size());
        con_put_text(row + 2, column + 2, header);
    }
}

void con_show_panel_hint(int row, bool panel_active) {
    // Both texts have the same length, so each covers the other completely.
    con_put_text(row, 50,
                 panel_active ? " PgUp; F9-help/options; <esc> " : " PgDn; F9-help/options; <esc> ",
                 Colour::prompt);
}

}  // namespace

// Two handlers capture this, so the panel must stay where it was built: in a copy they would still
// act on the first object. Items 0 and 1 stand on the left, 2 and 3 beside them on the right.
SetupPanel::SetupPanel(int row, std::function<void()> redraw)
    : row_(row),
      redraw_(std::move(redraw)),
      items_{.row = row,
             .column = LEFT_COLUMN,
             .items = {{"F1 - data file:", [this] { choose_data_file(); }},
                       {"F2 - weight:", dat_choose_weight_variable},
                       {"F4 - printer:", choose_output},
                       {"F8 - select:", [this] { choose_selection(); }}},
             .further_columns = {{.first_item = 2, .column = RIGHT_COLUMN}}} {}

// The header is read only if a file has been named or loaded, while the selection is restored in
// either case.
void SetupPanel::restore() const {
    if (con_session().data_file_state != DataFileState::none) {
        dat_read_file_header({message_row(row_), 1});
    }
    dat_restore_selection(message_row(row_));
}

bool SetupPanel::take_key(Key key) {
    if (!active_ && key == Key::page_down) {
        current_ = 0;
        active_ = true;
        return true;
    }
    // Esc leaves the panel for the module's menu, and only a second Esc leaves that.
    if (active_ && (key == Key::page_up || key == Key::esc)) {
        active_ = false;
        return true;
    }
    // A function key that no item answers to is claimed all the same. A key that is not ours, such
    // as a letter, ends the panel's turn and goes on to the module's menu with the same press.
    const bool is_ours =
        is_function_key(key) || (active_ && (is_extended(key) || key == Key::space));
    if (!is_ours) {
        active_ = false;
        return false;
    }
    // Without wrapping, a step beyond the first or last item is reported, and the panel gives the
    // highlight back.
    const MenuStep step = dat_run_menu_step(items_, current_, key, false);
    if (step == MenuStep::past_first || step == MenuStep::past_last) active_ = false;
    if (step == MenuStep::taken) run_current_item();
    return true;
}

/// While an item works, the highlight is on it alone.
void SetupPanel::run_current_item() {
    // Being active hides the highlight of the module's menu during the work. A function key
    // pressed from that menu returns there afterwards, since the former state is put back.
    const bool was_active = std::exchange(active_, true);
    redraw_();
    items_.items[current_].run();
    active_ = was_active;
}

/// Esc at the name keeps the file that is loaded, with what was chosen from it.
void SetupPanel::choose_data_file() {
    redraw_();
    const std::optional<std::string> name = enter_data_file_name(message_row(row_));
    if (!name) return;
    // The old file goes only once a new name has been accepted, and before that name overwrites
    // the old one in the session.
    if (dat_has_data_file()) give_up_data_file();
    con_session().data_file_name = *name;
    con_session().data_file_state = DataFileState::named;
    // Counts accepted names, whether or not the header can then be read. dat_run_module_menu
    // compares the count to tell a new file from an F1 that was abandoned.
    ++files_loaded_;
    dat_read_file_header({message_row(row_), 1});
}

void SetupPanel::choose_selection() const {
    if (!require_data_file()) return;
    dat_run_selection_menu(message_row(row_));
    // Drawn again so that the panel already shows the new selection while the question about
    // saving it is asked.
    redraw_();
    if (dat_selection_active() && dat_selection().changed) con_ask_save_selection();
}

void SetupPanel::draw() const {
    const Rect frame{.row = row_ - 1, .column = 1, .width = SCREEN_COLUMNS, .height = 4};
    // The area is wiped first, as the frame, items and values are all written over it.
    con_fill_rect(frame);
    con_draw_frame(frame, FrameStyle::double_line);
    con_show_panel_hint(row_ - 2, active_);
    dat_draw_menu_items(items_, active_ ? std::optional(current_) : std::nullopt);
    draw_values(row_);
    if (dat_has_data_file()) draw_file_headers(message_row(row_));
}

}  // namespace zem
