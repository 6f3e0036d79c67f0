/*
 * Runs a menu in which choosing a line changes one output option at once. A single table supplies
 * the menu texts, the values beside them and what a choice does, so these stay in step. The
 * changes go straight into the caller's options, with no copy that could be thrown away on
 * leaving.
 */
#include "modules/anova/results/output_options.hpp"

#include <array>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"

namespace zem::anova {
namespace {

constexpr Rect FRAME{.row = 9, .column = 12, .width = 58, .height = 12};
constexpr int FIRST_ROW = FRAME.row + 4;
constexpr int TEXT_COLUMN = FRAME.column + 3;
constexpr int VALUE_COLUMN = FRAME.column + 43;

// The pointer to member lets one piece of code read and flip whichever flag a line stands for.
struct Option {
    const char* text;
    bool OutputOptions::*flag;  ///< null for the choice of tests
};

// The order here is the order on the screen: the menu and the values are both laid out from
// FIRST_ROW, one row to an entry.
constexpr std::array<Option, 7> OPTIONS{{
    {"s - Sums of squares hypothesis/error:", &OutputOptions::sums_of_squares},
    {"t - Tests (rep. measures):", nullptr},
    {"d - Discriminant analysis:", &OutputOptions::discriminant_analysis},
    {"r - Regression results:", &OutputOptions::regression_results},
    {"a - Adjusted means:", &OutputOptions::adjusted_means},
    {"g - Greenhouse/Geisser & Huynh/Feldt:", &OutputOptions::epsilons},
    {"m - Mauchley's sphericity test", &OutputOptions::sphericity_test},
}};

// Indexed by the value of `RepeatedMeasuresTests`, so the order must follow that enumeration. The
// texts are padded to 12 characters so that a new one covers the old one entirely; "NO " is padded
// to "YES" for the same reason.
constexpr std::array<std::string_view, 3> TESTS{"UNI/MULTIVAR", "UNIVARIATE  ", "MULTIVARIATE"};

std::string_view value_text(const OutputOptions& options, const Option& option) {
    if (option.flag != nullptr) return options.*option.flag ? "YES" : "NO ";
    return TESTS[static_cast<std::size_t>(options.tests)];
}

void advance(OutputOptions& options, const Option& option) {
    if (option.flag != nullptr) {
        options.*option.flag = !(options.*option.flag);
    } else {
        // The remainder leads from the last choice back to the first: (2 + 1) % 3 = 0.
        const std::size_t next = (static_cast<std::size_t>(options.tests) + 1) % TESTS.size();
        options.tests = static_cast<RepeatedMeasuresTests>(next);
    }
}

void draw(const OutputOptions& options) {
    con_put_text(FRAME.row + 1, TEXT_COLUMN, "Output options (NOTE: some options may not");
    con_put_text(FRAME.row + 2, TEXT_COLUMN, "apply to current analysis)");
    int row = FIRST_ROW;
    for (const Option& option : OPTIONS) {
        con_put_text(row++, VALUE_COLUMN, value_text(options, option), Colour::value);
    }
    con_put_text(row, FRAME.column + 30, " <cr>-cont.  <esc>-prev. ", Colour::prompt);
}

}  // namespace

void mnv_set_output_options(OutputOptions& options) {
    const HelpPage help(HELP_EFFECT_TESTS);
    const Window window = con_open_window(FRAME, FrameStyle::single_line);
    Menu menu{.row = FIRST_ROW, .column = TEXT_COLUMN};
    for (const Option& option : OPTIONS) {
        // Capturing by reference works after the loop because `option` refers to an element of the
        // static table and `options` belongs to the caller.
        menu.items.push_back({option.text, [&] { advance(options, option); }});
    }
    MenuState state;
    dat_run_menu({.menu = [&] { return menu; },
                  .draw = [&] { draw(options); },
                  .ready = [] { return true; }},
                 state);
}

}  // namespace zem::anova
