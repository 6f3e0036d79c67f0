/*
 * Holds the limits and messages for the data passes of three analyses and runs them through one
 * shared function. Each public reader supplies its rules, its screen frame and the hint for the
 * step that follows; read_sample() adds the grouping, which depends on the analysis chosen in the
 * settings.
 */
#include "modules/survival/data/samples.hpp"

#include "modules/survival/setup/group_setup.hpp"
#include "modules/survival/setup/product_limit_setup.hpp"

namespace zem::survival {
namespace {

// The limits are repeated as text in the messages, so a changed number must be changed in both
// places.
constexpr SampleRules PRODUCT_LIMIT_RULES{
    .capacity = 2500,
    .too_many = " Too many valid datapoints; max no. cases=2500.",
    .fewest_complete = 4,
    .too_few_complete = " Less than 4 uncensored cases; cannot reliably estimate parameters.",
};

constexpr SampleRules TWO_SAMPLES_RULES{
    .capacity = 250,
    .too_many = " Too many datapoints; use option m from main menu (comparison of multiple groups",
    .fewest_complete = 3,
    .too_few_complete = " Less than 3 uncensored cases; cannot reliably estimate parameters.",
};

// Unlike the other two sets, this one names its code matching; those keep the default of
// SampleRules.
constexpr SampleRules SEVERAL_GROUPS_RULES{
    .capacity = 5000,
    .too_many = " Too many datapoints; max is 5000.",
    .fewest_complete = 3,
    .too_few_complete =
        " At least one sample (group) with < 3 uncensored cases; cannot perform analysis.",
    .code_match = CodeMatch::exact,
};

std::optional<Sample> read_sample(const Settings& settings, const SampleRules& rules,
                                  const SetupFrame& frame, std::string_view next_step) {
    auto sample = sur_read_survival_times(settings.times, grouping_of(settings), rules, frame);
    // The hint announces the next step only when there is a sample, so a refusal is not followed
    // by a message that work goes on.
    if (sample) frame.show_hint(next_step);
    return sample;
}

}  // namespace

// Goes by settings.analysis and not by the function that asks: sur_read_two_samples() gets the two
// codes only while the analysis is two_samples. For the other analyses the grouping is a default
// one.
Grouping grouping_of(const Settings& settings) {
    const GroupSettings& groups = settings.groups;
    if (settings.analysis == Analysis::two_samples) return {groups.variable, groups.two_codes};
    if (settings.analysis == Analysis::several_groups)
        return {groups.variable, groups.several_codes};
    return {};
}

std::optional<Sample> sur_read_product_limit_data(const Settings& settings) {
    return read_sample(settings, PRODUCT_LIMIT_RULES, PRODUCT_LIMIT_FRAME,
                       " Computing product-limit survival analysis... ");
}

std::optional<Sample> sur_read_two_samples(const Settings& settings) {
    return read_sample(settings, TWO_SAMPLES_RULES, TWO_SAMPLES_FRAME,
                       " Preparing data for analysis ... ");
}

std::optional<Sample> sur_read_several_groups(const Settings& settings) {
    return read_sample(settings, SEVERAL_GROUPS_RULES, SEVERAL_GROUPS_FRAME,
                       " Preparing data for analysis ... ");
}

}  // namespace zem::survival
