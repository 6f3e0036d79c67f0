/*
 * Runs the results menu of a life table, with sheets and plots built from one finished result and
 * a hazard model that the user can step through. LifeTableMenu ties the menu items to its methods,
 * and run hands them to run_results_screen together with the menu state. The methods decide which
 * outputs need a usable fit, and leave the building of sheets and plots to other functions. The
 * model is a reference into the settings, so a change made by one item is seen by the others and
 * outlasts the menu.
 */
#include "modules/survival/life_table/results/life_table_results.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/survival/life_table/results/life_table_sheet.hpp"
#include "modules/survival/life_table/results/model_pages.hpp"
#include "modules/survival/life_table/results/results_screen.hpp"

namespace zem::survival {
namespace {

std::vector<VariableLine> describe_table(const TableVariables& variables) {
    constexpr int INDENT = 12;
    return {
        {"Variables:  Lower limits for intervals: ", dat_variable(variables.lower_limit).name},
        {"Number withdrawn (censored): ", dat_variable(variables.withdrawn).name, INDENT},
        {"Number dying: ", dat_variable(variables.dying).name, INDENT},
    };
}

class LifeTableMenu {
public:
    LifeTableMenu(const LifeTableResult& result, HazardModel& model, const LifeTableForm& form)
        : result_(result), model_(model), form_(form) {}

    void run(const Summary& summary) {
        // The model name is looked up whenever draw_more runs, so a redraw after next_model shows
        // the new one. It belongs on row 13 because the menu starts at row 11 and two entries come
        // before the `m` item.
        run_results_screen(
            {.summary = summary,
             .tag = con_module().tag,
             .menu = menu(),
             .draw_more = [this] { con_put_text(13, 30, model_name(model_), Colour::value); }},
            state_);
    }

private:
    // The actions capture `this`, so the menu must not be used after this object is gone. The
    // empty entries are spacers: counted from 0, entry 8 is the first of four blanks ahead of
    // "Plots:". Adding an entry to the first column means moving `first_item` as well.
    Menu menu() {
        using enum SurvivalFunction;
        return {.row = 11,
                .column = 6,
                .items =
                    {
                        {"l - Life table", [this] { show_life_table(); }},
                        {},
                        {"m - results for Model:", [this] { next_model(); }},
                        {},
                        {"p - Parameter estimates", [this] { show_parameters(); }},
                        {"h - estimates of Hazard function", [this] { show_estimates(hazard); }},
                        {"s - estimates of Survivorship function",
                         [this] { show_estimates(survivorship); }},
                        {"d - estimates of prob. Density function",
                         [this] { show_estimates(density); }},
                        {},
                        {},
                        {},
                        {},
                        {"Plots:"},
                        {"1 - hazard function", [this] { plot(hazard); }},
                        {"2 - survivorship function", [this] { plot(survivorship); }},
                        {"3 - prob. density function", [this] { plot(density); }},
                    },
                .further_columns = {{.first_item = 8, .column = 49}}};
    }

    void show_life_table() const { out_show_results_sheet(life_table_sheet(result_.table)); }

    void next_model() {
        // After the last model comes the first again. The cast serves as an index, which needs
        // HAZARD_MODELS to keep the order of the enumerators.
        model_ = HAZARD_MODELS[(static_cast<std::size_t>(model_) + 1) % HAZARD_MODELS.size()];
    }

    void show_parameters() {
        if (require_fit()) out_show_results_sheet(parameter_sheet(result_.fits, model_));
    }

    void show_estimates(SurvivalFunction function) {
        if (!require_fit()) return;
        out_show_results_sheet(function_sheet(result_.table, result_.fits, model_, function));
    }

    void plot(SurvivalFunction function) {
        // Survivorship and density can be plotted without a fit, since function_plot then has the
        // observed curve to show; the hazard may not.
        if (function == SurvivalFunction::hazard && !require_fit()) return;
        show_plot(function_plot(result_.table, result_.fits, model_, function, form_));
    }

    /// False, after the warning, when the model has no usable fit.
    bool require_fit() {
        if (result_.fits.any_usable(model_)) return true;
        sur_warn_estimation_failed();
        return false;
    }

    void sur_warn_estimation_failed() {
        // The warning is left in the menu state, which run_results_screen shares, rather than
        // written to the screen here.
        state_.notice = {
            .at = {24, 1},
            .text =
                padded(" Parameter estimation failed; cannot display or plot parameter estimates.",
                       SCREEN_COLUMNS)};
        con_beep();
    }

    const LifeTableResult& result_;
    HazardModel& model_;
    LifeTableForm form_;
    MenuState state_;
};

}  // namespace

void sur_show_life_table_results(const LifeTableResult& result, const TimeSettings& times,
                                 LifeTableSettings& settings, const LifeTableForm& form) {
    const HelpPage help(form.help_page);
    // The temporary menu object lives until run returns, which keeps its captured `this` valid.
    // For input other than raw, the table variables must be set, or value() throws.
    LifeTableMenu(result, settings.model, form)
        .run({.title = "Life Table & Survival Time Distribution Results",
              .variables = settings.input == InputKind::raw
                               ? describe_variables(times)
                               : describe_table(settings.table_variables.value()),
              .counts = result.counts,
              .cases_before_weighting = result.cases_before_weighting});
}

}  // namespace zem::survival
