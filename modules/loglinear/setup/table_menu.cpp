/*
 * Runs the menu that defines the table: the kind of input, the variables, and the codes or a typed
 * table. TableMenu edits the caller's LoglinSpec in place, and the menu, the screen and the hint
 * are worked out from it whenever they are asked for. Each handler clears the parts of the spec
 * that depend on what it changes, and is_ready decides whether the result is complete. Handlers
 * also queue the hot key of the next step, which leads the user from variables to frequencies to
 * codes.
 */
#include "modules/loglinear/setup/table_menu.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/setup/table_panel.hpp"
#include "modules/loglinear/setup/typed_table.hpp"

namespace zem::loglinear {
namespace {

constexpr int VARIABLES_ROW = 5;
constexpr int FREQUENCIES_ROW = 6;
constexpr int FREQUENCIES_COLUMN = 43;
constexpr int INPUT_ROW = 7;
constexpr int PROMPT_ROW = 9;
constexpr int HINT_ROW = 15;
constexpr std::size_t MOST_NAMES_SHOWN = 5;

void refuse(std::string_view reason) {
    con_beep();
    con_show_error_line(reason);
}

std::string_view name_of(TableInputKind kind) {
    switch (kind) {
        case TableInputKind::raw_data:
            return "raw data";
        case TableInputKind::coded_frequencies:
            return "frequencies with coding variables";
        case TableInputKind::cell_frequencies:
            // The last kind leaves the switch for the return below, so that every path returns a
            // text.
            break;
    }
    return "frequencies w/out coding variables";
}

std::string label_of(int variable) {
    return std::string(trim(dat_variable(variable).name));
}

std::string names_text(const std::vector<int>& variables) {
    if (variables.empty()) return "NONE";
    // Up to five names are listed; with six variables the text becomes "6 variables", which keeps
    // it within the line.
    if (variables.size() > MOST_NAMES_SHOWN) return std::to_string(variables.size()) + " variables";
    std::string text;
    for (const int variable : variables) {
        text += label_of(variable) + ' ';
    }
    return text;
}

class TableMenu {
public:
    explicit TableMenu(LoglinSpec& spec) : spec_(spec) {}

    // The menu is supplied as a function because its items change with the kind of input; a menu
    // built once would go on showing the old ones.
    MenuEnd run() {
        const ModuleMenu module_menu{.screen = {.menu = [this] { return menu(); },
                                                .draw = [this] { draw(); },
                                                .ready = [this] { return is_ready(); }},
                                     .panel_row = 20,
                                     .forget_variables = [this] { forget_variables(); }};
        return dat_run_module_menu(module_menu, state_);
    }

private:
    bool takes_frequency_variable() const {
        return spec_.input_kind == TableInputKind::coded_frequencies;
    }

    bool lacks_frequency_variable() const {
        return takes_frequency_variable() && spec_.frequency_variable == 0;
    }

    // Variable numbers refer to the current file, so a list counts for nothing without one.
    bool has_variables() const { return dat_has_data_file() && !spec_.variables.empty(); }

    // A typed table needs variables too, because they hold its frequencies. Coded frequencies also
    // need their frequency variable.
    bool is_ready() const {
        return has_variables() && !spec_.factors.empty() && !lacks_frequency_variable();
    }

    Menu menu() {
        const MenuItem variables{"v - select Variables:", [this] { select_variables(); }};
        const MenuItem input{"i - Input (raw data/frequencies):", [this] { change_input_kind(); }};
        const MenuItem frequencies{"f - variable containing Frequencies:",
                                   [this] { select_frequency_variable(); }};
        const MenuItem table =
            spec_.is_typed()
                ? MenuItem{"t - specify Table", [this] { type_table(spec_, PROMPT_ROW); }}
                : MenuItem{"c - select Codes", [this] { select_codes(); }};
        // Input is the third item in both orders, so it stays in line with its value at INPUT_ROW.
        // The frequencies item comes second, next to FREQUENCIES_ROW, and is offered only for the
        // kind that uses it.
        return {.row = VARIABLES_ROW,
                .column = ITEM_COLUMN,
                .items = takes_frequency_variable()
                             ? std::vector{variables, frequencies, input, table}
                             : std::vector{variables, table, input}};
    }

    std::string_view hint() const {
        if (is_ready()) return " <cr> - continue to next menu ";
        // Factors without readiness mean that something else is missing, such as the frequency
        // variable or the variables of a typed table, so the hint points back there. The last line
        // is reached with variables chosen but no factors yet.
        if (!has_variables() || !spec_.factors.empty()) return " define FILES and VARIABLES ";
        return spec_.is_typed() ? "  specify table (option T)  " : "    select CODES (c)        ";
    }

    void draw() const {
        con_clear_screen();
        con_draw_module_banner(1, 22, FrameStyle::double_line);
        con_draw_arrow_marks(VARIABLES_ROW, 1);
        con_put_text(VARIABLES_ROW, 28, names_text(spec_.variables), Colour::value);
        if (takes_frequency_variable()) {
            con_put_text(FREQUENCIES_ROW, FREQUENCIES_COLUMN,
                         lacks_frequency_variable() ? "NONE" : label_of(spec_.frequency_variable),
                         Colour::value);
        }
        con_put_text(INPUT_ROW, 40, name_of(spec_.input_kind), Colour::value);
        // The row below the input kind is free in this case, as a typed table has a menu of three
        // items.
        if (spec_.is_typed() && dat_weight().on) {
            con_put_text(INPUT_ROW + 1, 40, "the weight is not used for these counts");
        }
        con_put_text(11, ITEM_COLUMN, "Table to be analyzed:");
        draw_line(12, factor_labels_line(factor_labels()));
        // Before codes are selected there are no factors, and this line is empty while the one
        // above may already show names.
        draw_line(13, factor_levels_line(spec_.factors));
        draw_note(HINT_ROW, hint());
    }

    // The labels of a typed table exist only in its factors. For the other kinds they come from
    // the variables, so the names appear as soon as variables are chosen, before any codes.
    std::vector<std::string> factor_labels() const {
        std::vector<std::string> labels;
        if (spec_.is_typed()) {
            std::ranges::transform(spec_.factors, std::back_inserter(labels), &Factor::label);
        } else {
            std::ranges::transform(spec_.variables, std::back_inserter(labels), label_of);
        }
        return labels;
    }

    /// A typed table needs no variables to be one, and stays.
    void forget_variables() {
        // The code texts can stay for now: set_variables clears them once a new list differs from
        // this emptied one.
        spec_.variables.clear();
        spec_.frequency_variable = 0;
        if (!spec_.is_typed()) spec_.factors.clear();
    }

    void set_variables(std::vector<int> variables) {
        // The comparison has to come before the new list is stored. Choosing the same variables
        // again keeps the typed codes on offer, although the factors themselves are cleared below.
        if (variables != spec_.variables) spec_.code_texts.clear();
        spec_.variables = std::move(variables);
        if (!spec_.is_typed()) spec_.factors.clear();
        // This tests against the new list, so it must follow the assignment. One variable cannot
        // hold both codes and frequencies: with frequency variable 8, the list 2 8 resets it to 0.
        if (is_factor_variable(spec_.frequency_variable)) spec_.frequency_variable = 0;
    }

    bool is_factor_variable(int variable) const {
        return std::ranges::count(spec_.variables, variable) > 0;
    }

    // Goes round the three kinds: raw data, coded frequencies, cell frequencies, then raw data
    // again. The factors are cleared at each step because typed levels and selected codes cannot
    // stand for each other.
    void change_input_kind() {
        spec_.factors.clear();
        spec_.frequency_variable = 0;
        if (spec_.is_typed()) {
            spec_.input_kind = TableInputKind::raw_data;
            // The variables of a typed table held frequencies, so they are not carried over as
            // factors. The other two steps keep the list.
            set_variables({});
        } else {
            spec_.input_kind = takes_frequency_variable() ? TableInputKind::cell_frequencies
                                                          : TableInputKind::coded_frequencies;
        }
    }

    void select_variables() {
        if (!dat_has_data_file()) return con_show_error_line("first DEFINE INPUT files ");
        // Without typing, each variable becomes a factor, so the number of factors is the limit.
        // For a typed table the variables hold cells, and many more may be needed. The file's own
        // variable count caps either limit.
        const int most = spec_.is_typed() ? MAX_VARIABLES : static_cast<int>(MAX_FACTORS);
        const VariableListRequest request{
            .prompt = "Enter variable list (eg: 5 7-9 2 <cr>)",
            .maximum_count = std::min(most, dat_current_file().variable_count())};
        std::optional<std::vector<int>> list = dat_enter_variable_list(request);
        // A table from codes needs two factors, while a typed table may take its frequencies from
        // a single variable.
        while (list && list->size() < 2 && !spec_.is_typed()) {
            con_show_error_line(" Select at least two variables.");
            list = dat_enter_variable_list(request);
        }
        // Esc stores an empty list, so the earlier choice is given up and not restored.
        set_variables(list.value_or(std::vector<int>{}));
        if (!list) return;
        // This comes after set_variables, which may just have reset the frequency variable; in
        // that case the next step is f again.
        state_.next_hot_key = lacks_frequency_variable() ? 'f' : spec_.is_typed() ? 't' : 'c';
    }

    void select_frequency_variable() {
        if (!dat_has_data_file()) return refuse("First select data file ");
        con_put_text(PROMPT_ROW, ITEM_COLUMN,
                     "Enter variable number of variable containing the frequencies");
        std::optional<int> number = edit_frequency_variable();
        // A variable already used for codes is refused and asked for again, which keeps the rule
        // that set_variables enforces from the other side.
        while (number && is_factor_variable(*number)) {
            refuse(" This variable contains codes that specify the table.");
            number = edit_frequency_variable();
        }
        // Esc leaves 0, meaning none, and the table is then not ready.
        spec_.frequency_variable = number.value_or(0);
        if (number) state_.next_hot_key = 'c';
    }

    std::optional<int> edit_frequency_variable() const {
        con_put_field(FREQUENCIES_ROW, FREQUENCIES_COLUMN, SHORT_NAME_LENGTH);
        // The field starts empty when no variable is set, otherwise with the present number. The
        // range begins at 1, so 0 stays free to mean none.
        return con_edit_number_in_range(
            {.row = FREQUENCIES_ROW,
             .column = FREQUENCIES_COLUMN,
             .width = 4,
             .message_at = {FREQUENCIES_ROW, 60},
             .variable_number = true},
            lacks_frequency_variable() ? std::nullopt : std::optional(spec_.frequency_variable), 1,
            dat_current_file().variable_count());
    }

    void select_codes() {
        if (!dat_has_data_file()) return refuse("first select DATA FILE ");
        if (!has_variables()) return refuse("first select INDEPENDENT variables");
        const GroupCodeRequest request{.variables = spec_.variables,
                                       .most_groups = static_cast<int>(MAX_FACTOR_LEVELS),
                                       .largest_code = LARGEST_CODE};
        // The old factors go before the editor opens, so leaving it with Esc ends without a table.
        // The code texts remain and are offered the next time.
        spec_.factors.clear();
        while (const auto codes = sur_edit_group_codes(request, spec_.code_texts)) {
            std::vector<Factor> factors;
            for (const int variable : spec_.variables) {
                // The size is read before the push, so it is the index of the current variable: 0
                // for the first, 1 for the second. The codes must therefore come in the order of
                // spec_.variables.
                factors.push_back({label_of(variable), variable, (*codes)[factors.size()]});
            }
            // The factors are stored only if the cell count is accepted. By the limit in the
            // message, 15 by 15 by 12 levels make 2700 cells and are refused, and the editor opens
            // again with the texts just typed.
            if (count_cells(levels_of(factors))) {
                spec_.factors = std::move(factors);
                return;
            }
            refuse("Total number of elements in table > max (=2500).");
        }
    }

    // A reference to the caller's object: handlers change it at once, and leaving the menu with
    // Esc does not undo them.
    LoglinSpec& spec_;
    MenuState state_;
};

}  // namespace

MenuEnd llm_specify_table(LoglinSpec& spec) {
    const HelpPage help(TABLE_HELP);
    // The menu object lives for this statement alone; what outlasts it is in `spec`.
    const MenuEnd end = TableMenu(spec).run();
    if (end == MenuEnd::escape) {
        show_note(HINT_ROW, " Wait ... ");
    } else {
        show_note(HINT_ROW,
                  out_output_on() ? " WAIT:  Printing .... " : " Preparing analysis .... ");
    }
    return end;
}

}  // namespace zem::loglinear
