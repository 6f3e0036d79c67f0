/*
 * Runs the menu for one counted table, from which models are selected, tested and fitted and the
 * table is shown or saved. The menu object works directly on the caller's table and settings, so a
 * changed setting or structural zero holds for every later choice. Actions also write to a shared
 * menu state, which carries notices and the next hot key back to the menu loop. Selection and
 * association tests are refused while the table has structural zeros; fitting a specified model is
 * not.
 */
#include "modules/loglinear/results/analysis_menu.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/loglinear/data/save_table.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/results/association_results.hpp"
#include "modules/loglinear/results/model_fitting.hpp"
#include "modules/loglinear/results/model_selection.hpp"
#include "modules/loglinear/results/table_display.hpp"
#include "modules/loglinear/setup/model_entry.hpp"
#include "modules/loglinear/setup/setting_field.hpp"
#include "modules/loglinear/setup/table_panel.hpp"
#include "modules/loglinear/setup/zero_dialog.hpp"

namespace zem::loglinear {
namespace {

// The fixed rows further down depend on this one and on the order of the items. The first item is
// on row 11, so structural zeros, the fifth, are on row 15, and delta, iterations and criterion
// follow on 16 to 18. Moving an item means moving its value too.
constexpr int FIRST_ITEM_ROW = 11;
constexpr int HINT_ROW = 20;
constexpr int NOTICE_ROW = 22;

// The default is read from a fresh FitSettings, so it cannot drift from the one the module starts
// with. The hint text is separate from is_valid_delta and must be kept in step with it by hand.
constexpr SettingField DELTA_FIELD{.at = {16, 18},
                                   .width = 7,
                                   .decimals = 4,
                                   .default_value = FitSettings{}.delta,
                                   .is_valid = is_valid_delta,
                                   .range_hint = "minimum = 0.0; maximum = .9999",
                                   .hint_row = NOTICE_ROW};

constexpr SettingField ITERATIONS_FIELD{.at = {17, 41},
                                        .width = 6,
                                        .decimals = 0,
                                        .default_value = FitSettings{}.max_iterations,
                                        .is_valid = is_valid_max_iterations,
                                        .range_hint = "minimum = 10; maximum = 9999",
                                        .hint_row = NOTICE_ROW};

constexpr SettingField CRITERION_FIELD{.at = {18, 34},
                                       .width = 7,
                                       .decimals = 4,
                                       .default_value = FitSettings{}.criterion,
                                       .is_valid = is_valid_criterion,
                                       .range_hint = "minimum = 0.0001; maximum < 1.0",
                                       .hint_row = NOTICE_ROW};

void draw_setting(const SettingField& field, std::string_view text) {
    con_put_text(field.at.row, field.at.column, text, Colour::value);
}

class AnalysisMenu {
public:
    AnalysisMenu(LoglinTable& table, LoglinSettings& settings)
        : table_(table), settings_(settings) {}

    void run() {
        // The items and the screen are passed as callbacks that read the members when called, so a
        // redraw shows the current values. state_ goes along by reference, which is how a notice
        // set by an action reaches the menu.
        dat_run_menu({.menu = [this] { return menu(); }, .draw = [this] { draw(); }}, state_);
    }

private:
    Menu menu() {
        // The lambdas that capture this reference run after menu() has returned. That works
        // because it is bound to the caller's settings and not to a local object.
        FitSettings& fit = settings_.fit;
        return {
            .row = FIRST_ITEM_ROW,
            .column = ITEM_COLUMN,
            .items = {
                {"b - (or <cr>) automatic selection of Best model via stepwise procedure",
                 [this] { select_model(); }},
                {"a - test all marginal and partial Association models",
                 [this] { test_associations(); }},
                {"m - specify Model to be tested", [this] { fit_model(); }},
                {"o - review complete Observed table", [this] { show_counts(); }},
                {"z - define structural Zeros:", [this] { change_structural_zeros(); }},
                {"d - Delta:", [&] { fit.delta = edit_setting(DELTA_FIELD, fit.delta, state_); }},
                {"i - maximum number of Iterations:", [this] { edit_iterations(); }},
                {"c - Convergence criterion:",
                 [&] { fit.criterion = edit_setting(CRITERION_FIELD, fit.criterion, state_); }},
                {"s - Save the table", [this] { run_save_dialog(settings_.spec, table_); }},
            }};
    }

    void draw() const {
        draw_table_panel("Model Specification", table_, HINT_ROW + 1);
        con_draw_arrow_marks(FIRST_ITEM_ROW, 1);
        const std::size_t zeros = table_.structural_zeros.size();
        // Row 15 is the row of the structural zeros item, whose label ends in a colon ahead of
        // this value.
        con_put_text(15, 36, zeros == 0 ? "NONE" : count_text(zeros, 4), Colour::value);
        draw_setting(DELTA_FIELD, fraction_text(settings_.fit.delta, 6, 4));
        draw_setting(ITERATIONS_FIELD, count_text(settings_.fit.max_iterations, 6));
        draw_setting(CRITERION_FIELD, fixed_text(settings_.fit.criterion, 6, 4));
        draw_note(HINT_ROW, " Select an option, press <cr>, or <esc>");
    }

    /// True after saying that the table has structural zeros.
    bool refuses_structural_zeros() {
        if (table_.structural_zeros.empty()) return false;
        con_beep();
        state_.notice = {.at = {NOTICE_ROW, 1},
                         .text = "Not available for tables with structural zeros."};
        return true;
    }

    // On success 'm' becomes the next hot key, which is the item that fits the model in
    // settings_.formula.
    void select_model() {
        if (refuses_structural_zeros()) return;
        if (llm_select_best_model(table_, settings_.fit, settings_.formula)) {
            state_.next_hot_key = 'm';
        }
    }

    void test_associations() {
        // Only the counts are passed on, without the structural zeros, so the tests would treat
        // such cells as ordinary ones.
        if (!refuses_structural_zeros()) llm_test_associations(table_.counts, settings_.fit);
    }

    void fit_model() {
        // Without a model from the formula nothing is fitted, and control returns to the menu.
        if (const auto model = llm_parse_model(settings_.formula, table_.factors.size())) {
            llm_fit_model(table_, *model, settings_.fit);
        }
    }

    void show_counts() const {
        llm_show_observed_table(table_.factors, table_.counts, "Obs. Freq.", CellForm::counts);
    }

    // Works as a switch. If any zeros are defined, choosing the item removes them all; choosing it
    // again opens the definition. There is no way here to edit an existing set.
    void change_structural_zeros() {
        table_.structural_zeros = table_.structural_zeros.empty()
                                      ? llm_define_structural_zeros(table_)
                                      : StructuralZeros{};
    }

    void edit_iterations() {
        int& iterations = settings_.fit.max_iterations;
        // The field has no decimals, so the conversion back to int has no fraction to lose.
        iterations = static_cast<int>(edit_setting(ITERATIONS_FIELD, iterations, state_));
    }

    // Both references must outlive the menu, and changes made through them remain with the caller
    // after Esc.
    LoglinTable& table_;
    LoglinSettings& settings_;
    MenuState state_;
};

}  // namespace

void llm_run_analysis_menu(LoglinTable& table, LoglinSettings& settings) {
    // A named local, so that it lasts until the menu ends.
    const HelpPage help(ANALYSIS_HELP);
    print_table_description(table);
    AnalysisMenu(table, settings).run();
}

}  // namespace zem::loglinear
