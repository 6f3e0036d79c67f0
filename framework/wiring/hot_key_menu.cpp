/*
 * Shows the hot key menu in a window of its own and runs the chosen services until Enter or Esc.
 * The items are built once per opening, from the switches in force at that moment, and the loop
 * redraws them with the current output settings after each key. The report style changes in
 * out_control at once, while the output mode is cycled in a local copy that con_show_hotkey_menu
 * applies at the end.
 */
#include <array>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/help/help_pager.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/session/child_programs.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/wiring/hot_key_actions.hpp"

namespace zem {
namespace {

constexpr int WINDOW_COLUMN = 48;
constexpr int WINDOW_WIDTH = 32;
constexpr int WINDOW_HEIGHT = 24;
constexpr int TEXT_COLUMN = 50;

/// Keeps a service from being opened from within itself.
class SwitchedOff {
public:
    // The old value is remembered, not assumed to be true, so a service that was already off stays
    // off afterwards. The destructor restores it on every way out of the scope, exceptions
    // included.
    explicit SwitchedOff(bool& service) : service_(service), was_(std::exchange(service, false)) {}
    // A copy would put the switch back a second time, at the end of its own life.
    SwitchedOff(const SwitchedOff&) = delete;
    SwitchedOff& operator=(const SwitchedOff&) = delete;
    ~SwitchedOff() { service_ = was_; }

private:
    bool& service_;
    bool was_;
};

void draw_rule(int row) {
    con_draw_hline(U"├─┤"_cp, row, WINDOW_COLUMN, WINDOW_WIDTH);
}

// The title is written over the rule, so the rule has to be drawn first. The lines follow on the
// rows below, which makes a section one row taller than its list.
void draw_section(Position title_at, std::string_view title, int key_length,
                  std::initializer_list<std::string_view> lines) {
    int row = title_at.row;
    draw_rule(row);
    con_put_text(row, title_at.column, title, Colour::prompt);
    for (const std::string_view line : lines) {
        con_put_hot_prefix(++row, TEXT_COLUMN, key_length, line);
    }
}

void draw_legends(int top) {
    // The offsets follow from the number of lines: five lines below the rule at top + 9 end at top
    // + 14, so the next section starts at top + 15. A line added here moves everything below it.
    draw_section({top + 9, 59}, " M O U S E ", 10,
                 {" 1*LEFT    - choose/select  ", " 1*RIGHT   - accept/<cr>/Yes",
                  "Left+Right - exit/<esc>/No  ", " 2*LEFT    - PgDn/window    ",
                  " 2*RIGHT   - PgUp           "});
    draw_section({top + 15, 58}, " M A C R O S ", 11,
                 {"<Ctrl+Home> - record macro   ", "<Ctrl+End>  - review macros  ",
                  "<Alt> Fx   - execute macro x "});
    draw_section({top + 19, 60}, " S T O P ", 21, {"<Ctrl>C, <Ctrl+Break> - stop"});
    draw_rule(top + 21);
    con_put_text(con_row_from_bottom(1), 67, " <cr>/<esc> ", Colour::prompt);
}

void draw_values(int top, OutputMode mode) {
    constexpr std::array MODES{"OFF", "DISK", "PRINTER"};
    constexpr std::array STYLES{"BRIEF", "SHORT", "MEDIUM", "LONG"};
    // The modes are numbered from 1, hence the - 1. A value outside the list makes at() throw
    // instead of reading past the array.
    const std::string mode_name = MODES.at(static_cast<std::size_t>(mode) - 1);
    const std::string style_name =
        STYLES.at(static_cast<std::size_t>(out_control().report_style) - 1);
    // These rows belong to the third and fourth items of services, whose first item stands at top
    // + 1. Adding or moving an item above them means changing the offsets as well.
    con_put_text(top + 3, 64, padded(" " + mode_name, 8), Colour::value);
    con_put_text(top + 4, 70, padded(mode == OutputMode::off ? " OFF" : " " + style_name, 7),
                 Colour::value);
}

// Goes through the styles in the order of their numbers and from long_form back to brief. With
// output off the style is left alone, just as draw_values then shows OFF in its place.
void cycle_report_style(OutputMode mode) {
    if (mode == OutputMode::off) {
        con_beep();
        return;
    }
    ReportStyle& style = out_control().report_style;
    style = style == ReportStyle::long_form ? ReportStyle::brief
                                            : static_cast<ReportStyle>(static_cast<int>(style) + 1);
}

void review_data_specs() {
    const SwitchedOff inside(con_hot_keys().data_specs);
    con_show_variable_list();
}

MenuItem service(std::string text, bool available, std::function<void()> run) {
    // An unavailable service stays in the list, so the other items keep their rows; choosing it
    // only shows the message.
    if (!available) run = [] { con_show_message(Message::option_not_available); };
    return {std::move(text), std::move(run)};
}

// The actions for F4 and F5 hold a reference to mode, so the caller's variable must outlive the
// menu. The help page is captured by value, and a negative one makes F9 unavailable.
Menu services(int top, OutputMode& mode) {
    const HotKeySwitches& on = con_hot_keys();
    const int help_page = con_help_page_word();
    return {
        .row = top + 1,
        .column = TEXT_COLUMN,
        .items = {
            service("F1  - Quick Editor", on.quick_editor, con_view_file_dialog),
            service("F3  - call ZEM:GRAPH", on.graph_viewer, con_call_graph_viewer),
            service("F4  - output:", on.output_device,
                    [&mode] { mode = out_next_output_mode(mode); }),
            service("F5  - report style:", on.report_style, [&mode] { cycle_report_style(mode); }),
            service("F6  - edit job header", on.job_header, con_edit_job_header),
            service("F8  - DOS commands", on.dos_commands, con_type_dos_command),
            service("F9  - more help", help_page >= 0, [help_page] { con_help_pager(help_page); }),
            service("F10 - review data specs", on.data_specs, review_data_specs),
        }};
}

/// The device changes only when the menu is left, so cycling through the modes closes no listing.
OutputMode run_services(int top) {
    OutputMode mode = out_control().output_mode;
    const Menu menu = services(top, mode);
    for (int current = 0;;) {
        dat_draw_menu_items(menu, current);
        draw_values(top, mode);
        con_park_cursor();
        const Key key = con_get_key();
        // Esc does not discard the mode chosen with F4; both keys hand it to the caller.
        if (key == Key::enter || key == Key::esc) return mode;
        if (dat_run_menu_step(menu, current, key) == MenuStep::taken) {
            dat_draw_menu_items(menu, current);
            menu.items[current].run();
        }
    }
}

}  // namespace

void con_show_hotkey_menu() {
    const SwitchedOff inside(con_hot_keys().hot_key_menu);
    const KeptCursor cursor;
    const int top = con_row_from_bottom(WINDOW_HEIGHT);
    const Window window =
        con_open_window({top, WINDOW_COLUMN, WINDOW_WIDTH, WINDOW_HEIGHT}, FrameStyle::single_line);
    draw_legends(top);
    const OutputMode mode = run_services(top);
    // Cycling all the way round to the old mode also ends here, and the output in use is neither
    // changed nor opened again.
    if (mode == out_control().output_mode) return;
    out_change_output_mode(mode);
    out_open_output();
}

}  // namespace zem
