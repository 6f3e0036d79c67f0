/*
 * Runs two checks of the assumptions behind the analysis: homogeneity of variances or covariances,
 * and parallel regression slopes across groups. Both refuse a design with a single group before
 * asking anything. The first opens a window to choose a test and a set of variables, and passes
 * the set on as a list of variable indexes. The second lists the between-group factors, asks for
 * an effect of them, and shows its test if that could be computed.
 */
#include "modules/anova/results/descriptive/assumption_tests.hpp"

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/descriptive/homogeneity_tests.hpp"
#include "modules/anova/results/descriptive/refusals.hpp"
#include "modules/anova/results/design_line.hpp"
#include "modules/anova/results/effect_dialog.hpp"
#include "modules/anova/results/effects/show_test.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/analyses/parallelism.hpp"

namespace zem::anova {
namespace {

// The groups of variables the user can step through; variables_of turns them into indexes.
enum class VariableSet { dependents, covariates, both };

struct HomogeneityChoice {
    HomogeneityTest test = HomogeneityTest::univariate;
    VariableSet set = VariableSet::dependents;
};

std::string_view text_of(VariableSet set) {
    if (set == VariableSet::dependents) return "DEP. VARIABLES ONLY";
    return set == VariableSet::covariates ? "COVARIATES ONLY" : "DEP. VARS. & COVARIATES";
}

// Steps from dependents to covariates, then to both, and back to dependents. Without covariates
// the answer is always dependents, so the item has no visible effect there.
VariableSet next_set(const Design& design, VariableSet set) {
    if (design.covariate_count == 0 || set == VariableSet::both) return VariableSet::dependents;
    return set == VariableSet::dependents ? VariableSet::covariates : VariableSet::both;
}

// Dependent variables are numbered first and covariates after them. With 3 dependents and 5
// variables in all, dependents gives 0 to 2, covariates 3 and 4, and both 0 to 4.
std::vector<int> variables_of(const Design& design, VariableSet set) {
    const int first = set == VariableSet::covariates ? design.dependent_count : 0;
    const int end = set == VariableSet::dependents ? design.dependent_count : design.variables();
    std::vector<int> variables(end - first);
    std::iota(variables.begin(), variables.end(), first);
    return variables;
}

std::optional<HomogeneityChoice> mnv_choose_homogeneity_tests(const Design& design) {
    constexpr Rect FRAME{.row = 9, .column = 8, .width = 66, .height = 13};
    constexpr int LAST_ROW = FRAME.row + FRAME.height - 1;
    // The window is a local object, so it is gone before the caller starts the test.
    const Window window = con_open_window(FRAME, FrameStyle::single_line);
    con_put_text(LAST_ROW, FRAME.column + 50, " <esc>-prev. ");

    HomogeneityChoice choice;
    MenuState state;
    // Builds the action of a test item: it records the test and sets accepted, which ends the
    // menu. The test is captured by value because the parameter does not outlive this call, while
    // choice and state last as long as the menu.
    const auto take = [&](HomogeneityTest test) {
        return [&choice, &state, test] {
            choice.test = test;
            state.accepted = true;
        };
    };
    // Entries without an action are headings and blank lines. They count as rows: the last item is
    // the ninth and stands on row 19, where draw writes its value, so adding or removing an entry
    // means moving that value too.
    const Menu menu{.row = FRAME.row + 2,
                    .column = FRAME.column + 3,
                    .items = {
                        {"UNIVARIATE TESTS (HOMOGENEITY OF VARIANCES)"},
                        {"u - Univariate tests (Cochran C, Hartley, Bartlett)",
                         take(HomogeneityTest::univariate)},
                        {"l - Levene's test (ANOVA on absolute deviation scores)",
                         take(HomogeneityTest::levene)},
                        {},
                        {"MULTIVARIATE TESTS (HOMOGENEITY OF VARIANCES/COVARIANCES)"},
                        {"b - Box M", take(HomogeneityTest::box_m)},
                        {"s - Sen & Puri's nonparametric test", take(HomogeneityTest::sen_puri)},
                        {},
                        {"i - Include in mulitvariate tests:",
                         [&] { choice.set = next_set(design, choice.set); }},
                    }};
    const auto draw = [&] {
        // Padding to 24 columns covers the longest text, which has 23, so a shorter one wipes out
        // what the longer one left behind.
        con_put_text(LAST_ROW - 2, FRAME.column + 39, padded(text_of(choice.set), 24),
                     Colour::value);
    };
    const MenuEnd end = dat_run_menu({.menu = [&] { return menu; }, .draw = draw}, state);
    // Leaving with Esc discards the whole choice, including a set of variables that was already
    // stepped.
    return end == MenuEnd::accepted ? std::optional(choice) : std::nullopt;
}

// Expects at least one between-group factor; the caller has already refused designs with one
// group.
void draw_between_factors(const Design& design) {
    constexpr int ROW = 10;
    mnv_show_design_line(design);
    if (design.within_count() > 0) {
        con_put_text(
            ROW - 3, 1,
            " Levels of repeated measures factors will be treated as multiple dependent vars.",
            Colour::message);
    }
    const int count = design.between_count;
    con_put_text(ROW, 5,
                 (count > 1 ? "THERE ARE " : "THERE IS ") + std::to_string(count) +
                     " BETWEEN-GROUP FACTOR" + (count > 1 ? "S" : "") + " IN THE DESIGN");
    std::vector<std::string> factors;
    // Between-group factors come first in the numbering of the design, so counting from 0 up to
    // their number lists them and none of the repeated measures factors.
    for (int factor = 0; factor < count; ++factor) {
        factors.push_back(std::to_string(factor + 1) + "-" + factor_name(design, factor) + "  ");
    }
    int row = ROW + 2;
    // Each entry brings its own two trailing blanks as a separator, and the list may take several
    // rows.
    for (const std::string& line : wrapped(factors, 72)) {
        con_put_text(row++, 5, line, Colour::value);
    }
}

}  // namespace

void run_homogeneity_tests(const Analysis& analysis) {
    const Design& design = analysis.design();
    if (design.groups() == 1) return refuse(NO_TESTS_OF_ONE_GROUP);
    const HelpPage help(HELP_HOMOGENEITY);
    // The selected set goes along with whichever test was taken, univariate or multivariate.
    if (const auto choice = mnv_choose_homogeneity_tests(design)) {
        mnv_test_variance_homogeneity(analysis, choice->test, variables_of(design, choice->set));
    }
}

void run_parallelism_test(const Analysis& analysis) {
    const Design& design = analysis.design();
    // Checked before the number of groups, so a design that fails both conditions gets the message
    // about covariates.
    if (design.covariate_count == 0) {
        return refuse(" THERE ARE NO COVARIATES IN THIS DESIGN; these tests not available ");
    }
    if (design.groups() == 1) return refuse(NO_TESTS_OF_ONE_GROUP);

    // The factors are drawn first because the question that follows asks the user to choose among
    // them.
    draw_between_factors(design);
    const std::optional<Effect> effect =
        ask_effect(analysis, {"To test interaction", "of covariates with fac-",
                              "tors first specify be- ", "tween groups effect:"});
    if (!effect) return;
    const Outcome<TestMatrices> test = test_parallelism(analysis.table, *effect);
    if (!succeeded(test)) return;
    show_test(analysis, *test,
              {.kind = TestKind::parallelism, .effect = mnv_write_effect_name(design, *effect)});
}

}  // namespace zem::anova
