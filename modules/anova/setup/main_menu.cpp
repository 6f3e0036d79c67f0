/*
 * Runs the menu in which an analysis is set up and shows beside each item what has been stated so
 * far. The items change the settings directly, and each redraw reads them again, so the screen
 * needs no state of its own. The function next_step finds the first thing still to be done; its
 * text is the prompt on the screen and also decides whether the analysis may start. The menu state
 * carries the next hot key and the warning notice between the items, the drawing and the menu
 * loop.
 */
#include "modules/anova/setup/main_menu.hpp"

#include <algorithm>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/setup/control_group.hpp"
#include "modules/anova/setup/covariates.hpp"
#include "modules/anova/setup/nesting.hpp"
#include "modules/anova/setup/random_factors.hpp"
#include "modules/anova/setup/repeated_measures.hpp"
#include "modules/anova/setup/selection_summary.hpp"
#include "modules/anova/setup/variables.hpp"

namespace zem::anova {
namespace {

// More than a text to show: the design counts as ready exactly when next_step returns this, so no
// other step may use the same words.
constexpr std::string_view EXECUTE_HINT = "  <cr> - execute  ";

// The order of the tests is the order in which the user has to work. A design without between
// factors does not lack codes, so it passes that test and needs only a repeated measures factor.
std::string_view next_step(const DesignSettings& stated) {
    if (!dat_has_data_file()) return " Select data file ";
    if (stated.selection.dependents.empty()) return " Select variables ";
    if (stated.lacks_codes()) return " Select codes (o) ";
    if (stated.design.between.empty() && stated.design.within.empty()) return "  Specify design  ";
    return EXECUTE_HINT;
}

// Examples with the noun factor: 1 gives "1 factor", 2 gives "2 factors", and 0 gives the text in
// none.
std::string counted(std::ptrdiff_t count, std::string_view noun, std::string_view none) {
    if (count == 0) return std::string(none);
    return std::to_string(count) + " " + std::string(noun) + (count > 1 ? "s" : "");
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
std::ptrdiff_t count_factors(const AnovaDesign& design, bool (*counts)(const Factor&)) {
    return std::ranges::count_if(design.between, counts) +
           std::ranges::count_if(design.within, counts);
}

// The rows here are those of the items in main_menu, which starts at row 5 and counts its empty
// items as rows: covariates are the second item and so stand at row 6, codes the fourth at row 8.
// Moving an item means moving its state too.
void draw_states(const DesignSettings& stated) {
    const AnovaDesign& design = stated.design;
    const auto show = [](int row, int column, std::string_view text) {
        con_put_text(row, column, text, Colour::value);
    };
    const auto nested = count_factors(design, [](const Factor& f) { return f.nested_in.any(); });
    const auto random = count_factors(design, [](const Factor& f) { return f.random; });
    const auto& control = design.control_group_code;
    show(6, 21, counted(std::ssize(stated.selection.covariates), "variable", "NONE"));
    // Both tests are needed, because lacks_codes is false when there are no between factors at
    // all.
    show(8, 43, design.between.empty() || stated.lacks_codes() ? "Not selected" : "Selected");
    show(10, 33, counted(std::ssize(design.within), "repeated measures factor", "NONE"));
    show(11, 33, counted(nested, "factor", "no"));
    show(12, 33, counted(random, "factor", "none"));
    show(13, 33, control ? "Code: " + std::to_string(*control) : "no");
}

void draw(const DesignSettings& stated) {
    con_clear_screen();
    con_draw_module_banner(1, 22, FrameStyle::double_line);
    draw_states(stated);
    con_put_text(15, 6, next_step(stated), Colour::prompt);
    mnv_show_variable_summary(stated.selection);
    mnv_show_factor_levels(stated);
}

void warn_of_default_codes(Settings& settings, MenuState& state) {
    if (!dat_has_data_file() || !dat_current_file().description().default_missing_codes) return;
    // The stamp of the file is remembered, so the warning comes once and not at every redraw.
    // Another file has another stamp and brings the warning again.
    if (settings.warned_file == dat_data_file_stamp()) return;
    settings.warned_file = dat_data_file_stamp();
    state.notice = Notice{{17, 4}, " WARNING:  Missing data are set to default values."};
}

// The actions are called after this function has returned. They refer only to settings and state,
// which belong to the caller and last as long as the menu runs.
Menu main_menu(Settings& settings, MenuState& state) {
    DesignSettings& stated = settings.stated;
    const auto choose_variables = [&] {
        mnv_enter_variable_lists(settings);
        // Newly chosen independent variables have no codes yet, so the hot key of the item for
        // codes is set as the next one.
        if (stated.lacks_codes()) state.next_hot_key = 'o';
    };
    return {.row = 5,
            .column = 4,
            .items = {
                {"v - Variables (independent and dependent)", choose_variables},
                {"c - Covariates:", [&] { choose_covariates(stated.selection); }},
                {},
                {"o - cOdes for between-groups factors:", [&] { mnv_enter_group_codes(stated); }},
                {},
                {"w - Within-subjects design:", [&] { mnv_specify_repeated_measures(stated); }},
                {"n - Nested design:", [&] { specify_nesting(stated); }},
                {"r - Random factors:", [&] { specify_random_factors(stated); }},
                {"i - Isolated control group:", [&] { specify_control_group(stated); }},
            }};
}

}  // namespace

MenuEnd mnv_run_main_menu(Settings& settings) {
    const HelpPage help(HELP_MAIN_MENU);
    MenuState state;
    const auto ready = [&] { return next_step(settings.stated) == EXECUTE_HINT; };
    // The warning comes first, as it puts its notice into the state before the screen is drawn.
    const auto draw_screen = [&] {
        warn_of_default_codes(settings, state);
        draw(settings.stated);
    };
    // Clears the design and the typed lists but keeps the results settings and the stamp of the
    // warned file, so forgetting the variables does not repeat the warning for the same file.
    const auto forget = [&] {
        settings.stated = {};
        settings.list_texts = {};
    };
    // Enter is intercepted as long as a step is still open, so the analysis cannot be started from
    // an incomplete design.
    return dat_run_module_menu(
        {.screen = {.menu = [&] { return main_menu(settings, state); },
                    .draw = draw_screen,
                    .ready = ready,
                    .intercept = [&](Key key) { return key == Key::enter && !ready(); }},
         .panel_row = 20,
         .forget_variables = forget,
         .forgetting_keys = {Key::f1, Key::page_down}},
        state);
}

}  // namespace zem::anova
