/*
 * Tests one effect that the user names and leads on to what can be done with it. Both entry points
 * ask for the effect, compute its matrices and pass them to show_test; the first then goes on to
 * the tables of means, the second to the post-hoc tests. A nested effect gets its test in either
 * case but is refused the step after it.
 */
#include "modules/anova/results/effects/single_effect.hpp"

#include "modules/anova/messages.hpp"
#include "modules/anova/results/comparisons/post_hoc_menu.hpp"
#include "modules/anova/results/effect_dialog.hpp"
#include "modules/anova/results/effects/means_tables.hpp"
#include "modules/anova/results/effects/show_test.hpp"
#include "modules/anova/results/effects/test_line.hpp"
#include "modules/anova/results/names.hpp"

namespace zem::anova {
namespace {

constexpr EffectPrompt SPECIFIC_PROMPT{"Enter numeric label", R"((e.g., "123" for three-)",
                                       "way interaction between", "first three factors)"};
constexpr EffectPrompt POST_HOC_PROMPT{"First specify the over-", "all effect in which ",
                                       "to compare means (i.e.,", "enter numeric label)"};

// The error line is read from the computed test, so a heading can be made only once the test has
// succeeded.
TestHeading heading_of(TestKind kind, const Design& design, const Effect& effect,
                       const TestMatrices& test) {
    return {kind, mnv_write_effect_name(design, effect),
            mnv_write_error_name(design, test.error_term)};
}

}  // namespace

void run_specific_effect(const Analysis& analysis) {
    const std::optional<Effect> effect = ask_effect(analysis, SPECIFIC_PROMPT);
    if (!effect) return;
    show_activity(23, 56, " Computing ...          ");
    const Outcome<TestMatrices> test = mnv_test_effect(analysis.table, *effect);
    // Besides answering, this shows the refusal, so each path through the function calls it just
    // once.
    const auto refuses_means = [&] {
        if (effect->nested()) refuse(NESTED_MEANS_REFUSAL);
        return effect->nested();
    };
    if (!succeeded(test)) {
        // The plain means do not need the covariates.
        if (test.refusal() == Refusal::singular_covariates && !refuses_means()) {
            // There is no test to quote here, so the title line stays empty.
            mnv_show_means(analysis, *effect, "");
        }
        return;
    }
    const std::vector<DiscriminantFunction> functions =
        show_test(analysis, *test, heading_of(TestKind::effect, analysis.design(), *effect, *test));
    if (refuses_means()) return;
    // One line serves as the title of both kinds of means, so they quote the same test.
    const std::string line = short_test_line(*test);
    mnv_show_means(analysis, *effect, line);
    show_adjusted_means(analysis, *effect, line);
    show_discriminant_means(analysis, *effect, *test, functions);
}

void run_post_hoc_effect(const Analysis& analysis) {
    constexpr int MOST_FACTORS_AND_COVARIATES = 6;
    const Design& design = analysis.design();
    // Four between factors with two covariates per occasion make six and pass; five with two are
    // refused before the user is asked for anything.
    if (design.between_count + design.covariates_per_occasion() > MOST_FACTORS_AND_COVARIATES) {
        return refuse(" TOO MANY FACTORS IN DESIGN; ");
    }
    const std::optional<Effect> effect = ask_effect(analysis, POST_HOC_PROMPT);
    if (!effect) return;
    // Post-hoc comparisons need at least one between factor in the effect; one made of within
    // factors alone is turned away before it is computed.
    if ((effect->factors & design.between_factors()).none()) {
        return refuse(" NO POST-HOC COMPARISONS FOR THIS EFFECT ");
    }
    const Outcome<TestMatrices> test = mnv_test_effect(analysis.table, *effect);
    if (!succeeded(test)) {
        if (test.refusal() == Refusal::too_many_empty_cells) refuse(" CANNOT ESTIMATE EFFECT; ");
        return;
    }
    // The result can be dropped: options_for switches discriminant analysis off for post-hoc
    // tests, so it is empty.
    show_test(analysis, *test, heading_of(TestKind::post_hoc, design, *effect, *test));
    if (effect->nested()) return refuse(" NO P-H COMPARISONS FOR THIS (NESTED) EFFECT ");
    mnv_run_post_hoc_tests(analysis, *effect, *test);
}

}  // namespace zem::anova
