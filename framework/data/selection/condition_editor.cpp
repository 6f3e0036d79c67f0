/*
 * Lets the user type the session's case selection condition and stores the compiled result in
 * dat_selection(). The work goes round between typing, compiling and confirming: an error is shown
 * on the bottom row with the cursor at its place, and a condition that compiles has still to be
 * confirmed. The text and the include switch keep the user's changes whatever the outcome, whereas
 * the compiled form is set once at the end and is empty if the user gave up. A text that carries
 * the silent mark is compiled without the editor.
 */
#include "framework/data/selection/condition_editor.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/selection/condition.hpp"

namespace zem {
namespace {

// Each line is 68 characters wide, some with blanks at the end. With the 12 of the F1 note that
// makes 80 columns, so a new line covers the previous one or an error without the row being
// cleared; a changed line has to keep this width.
constexpr std::array HELP_LINES{
    "Type CASE SELECTION CONDITION.  <cr>-accept condition  <esc>-abandon",
    "Example 1: V1=0 OR V1=1     Example 2: (V1=0 OR V2='Yes') AND V12=V1",
    "Variables are denoted by their number, preceded with letter V (or v)",
    "V0 is case number, constants are denoted as usual with decimal point",
    "Relations are: =  #  <  >  <=  >=, instead of # you can use <> or ><",
    "Logical operators:  NOT  AND  OR     instead you can use  ~  &  !   ",
    "You can use brackets. To edit use cursor keys Left, Right, Home, End",
    "Del and Bksp delete one character, Ctrl/Bksp deletes entire line    ",
};

/// In the last place of the text: compile it without showing the editor.
constexpr char SILENT_MARK = '?';

/// F9 turns the editor's own help lines, so the hot-key menu must leave it alone.
class [[nodiscard]] HotKeyMenuOff {
public:
    // Remembers the former setting instead of assuming it was on; the destructor puts it back on
    // every way out of the editor.
    HotKeyMenuOff() : was_on_(std::exchange(con_hot_keys().hot_key_menu, false)) {}
    HotKeyMenuOff(const HotKeyMenuOff&) = delete;
    HotKeyMenuOff& operator=(const HotKeyMenuOff&) = delete;
    ~HotKeyMenuOff() { con_hot_keys().hot_key_menu = was_on_; }

private:
    bool was_on_;
};

// The row of key hints. The box takes the 4 rows below it, and the bottom row is left for help and
// errors.
int legend_row() {
    return con_row_from_bottom(5);
}

void dat_draw_condition_editor(bool include) {
    const int row = legend_row();
    dat_draw_variable_names(1, row - 1);
    con_clear_lines(row, 5);
    con_put_hot_prefix(row, 2, 2, "F8 - (in/exclude)  ");
    con_put_hot_prefix(row, 21, 2, "F9 - help  ");
    con_put_hot_prefix(row, 32, 3, "F10 - review var.names");
    con_draw_shadow_box({row + 1, 1, SCREEN_COLUMNS, 4}, FrameStyle::double_line);
    con_put_text(row + 1, 2, include ? " INCLUDE if: " : " exclude IF: ", Colour::prompt);
}

// The index may go on growing: 8 shows the first line again.
void show_help_line(std::size_t index) {
    con_put_text(con_row_from_bottom(0), 1,
                 std::string(HELP_LINES[index % HELP_LINES.size()]) + "   [F1-more]",
                 Colour::prompt);
}

/// The message, at least 30 wide, stops short of the advice at column 47.
void show_error(std::string_view message) {
    // The longest fixed message of the compiler has 30 characters. One of 44, its limit for an
    // ambiguous text, fills columns 1 to 46 with the two blanks.
    constexpr std::size_t WIDTH = 30;
    con_clear_bottom_line();
    con_put_text(con_row_from_bottom(0), 1,
                 " " + padded(message, std::max(WIDTH, message.size())) + " ", Colour::message);
    con_put_text(con_row_from_bottom(0), 47, "edit logical expression or ESCape");
}

/// True after Enter. The help line or error on the last row stays until F1 or F9 turns it.
bool dat_run_condition_editor(EditText& edit, bool& include, std::size_t next_help_line) {
    const HotKeyMenuOff hot_key_menu_off;
    // Two lines of 76 make up the 152 characters that the compiler reads.
    const LineField field{.row = legend_row() + 2,
                          .column = 3,
                          .capacity = CONDITION_LENGTH,
                          .line_width = CONDITION_LINE_LENGTH,
                          .esc_keeps_text = true,
                          .takes_glyph_codes = false};
    while (true) {
        // Drawn again after each key that ends the line edit, so that a switched INCLUDE or
        // exclude shows and the names return after the pick list.
        dat_draw_condition_editor(include);
        switch (con_edit_line(field, edit)) {
            case Key::enter:
                return true;
            case Key::esc:
                return false;
            case Key::f8:
                // Changes the caller's flag at once, and a later Esc does not turn it back.
                include = !include;
                break;
            case Key::f10:
                dat_run_pick_list(1, legend_row() - 1);
                break;
            case Key::f1:
            case Key::f9:
                show_help_line(next_help_line++);
                break;
            default:
                break;
        }
    }
}

/// A constant with more digits than the file holds is compared as the file holds it.
void tell_rounded(const CompiledCondition& compiled) {
    // Only files with 4-byte values give entries here; for others the list is empty and nothing is
    // shown.
    for (const RoundedConstant& rounded : compiled.rounded) {
        con_show_error_line(
            " " + rounded.text + " has more digits than this 4-byte file holds;" +
            " it is taken as " +
            std::string(trim(con_format_real(rounded.value, {.width = 15,
                                                             .decimals = 14,
                                                             .whole_without_point = true,
                                                             .negative_exponents = true,
                                                             .digits = 7}))));
    }
}

std::variant<CompiledCondition, ConditionError> compile(std::string_view text) {
    // Variable numbers and text codes are checked against the file that is current at this moment.
    return dat_compile_condition(text, dat_current_file().description());
}

std::optional<CompiledCondition> compile_silently(SelectionCondition& condition) {
    // The mark is cut off even if the text then fails to compile, so the next call opens the
    // editor. The error itself is dropped.
    condition.text = std::string(trim_end(condition.text.substr(0, CONDITION_LENGTH - 1)));
    auto result = compile(condition.text);
    if (auto* compiled = std::get_if<CompiledCondition>(&result)) return std::move(*compiled);
    return std::nullopt;
}

std::optional<CompiledCondition> edit_until_confirmed(SelectionCondition& condition) {
    const Window screen = con_save_full_screen();
    EditText edit{.text = condition.text};
    show_help_line(0);
    std::size_t next_help_line = 1;
    // The text stays for the next edit, even when this one is abandoned.
    while (dat_run_condition_editor(edit, condition.include, next_help_line)) {
        condition.text = edit.text;
        auto result = compile(condition.text);
        if (const auto* error = std::get_if<ConditionError>(&result)) {
            show_error(error->message);
            edit.cursor = error->position;
            // The error has replaced the help line, so F1 starts again from the first.
            next_help_line = 0;
        } else {
            tell_rounded(std::get<CompiledCondition>(result));
            if (con_confirm_ok(con_row_from_bottom(0))) {
                return std::get<CompiledCondition>(std::move(result));
            }
            // Not confirmed: the user goes on editing the same text from its start, with the help
            // line back on the bottom row.
            show_help_line(0);
            edit.cursor = 0;
            next_help_line = 1;
        }
    }
    condition.text = edit.text;
    return std::nullopt;
}

}  // namespace

bool dat_edit_condition() {
    SelectionCondition& condition = dat_selection();
    // The question mark counts only as character 152; in a shorter text it is an ordinary
    // character, which the compiler refuses. The size test also keeps back() from an empty text.
    const bool silent =
        condition.text.size() == CONDITION_LENGTH && condition.text.back() == SILENT_MARK;
    std::optional<CompiledCondition> compiled =
        silent ? compile_silently(condition) : edit_until_confirmed(condition);
    condition.changed = compiled.has_value();
    // After Esc or a failed silent compilation an empty condition replaces the former one, and
    // dat_selection_active() is then false.
    condition.compiled = std::move(compiled).value_or(CompiledCondition{});
    return condition.changed;
}

}  // namespace zem
