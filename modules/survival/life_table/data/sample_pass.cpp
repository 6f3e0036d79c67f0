/*
 * Builds the sample for an analysis in one pass over the cases, then decides whether it is good
 * enough. Each case goes through read_observation, which joins ending, group and time, and
 * take_case adds the result as often as its weight asks. A false from take_case stops the pass,
 * and the checks after it turn each kind of failure into a message and an empty result.
 */
#include "modules/survival/life_table/data/sample_pass.hpp"

#include <algorithm>

#include "framework/data/cases/weight.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/survival/life_table/data/pass_display.hpp"

namespace zem::survival {
namespace {

constexpr std::size_t FEWEST_OBSERVATIONS = 3;

std::optional<int> read_group(const Case& c, const Grouping& grouping, CodeMatch match) {
    // Group 0 stands for the whole sample here, so the grouping variable is not read at all.
    if (grouping.codes.empty()) return 0;
    const std::optional<int> code = read_code(c, grouping.variable, match);
    if (!code) return std::nullopt;
    const auto found = std::ranges::find(grouping.codes, *code);
    if (found == grouping.codes.end()) return std::nullopt;
    // The group is the position of the code, not the code: with codes {3, 7} a case coded 7 gets
    // group 1.
    return static_cast<int>(found - grouping.codes.begin());
}

std::optional<Observation> read_observation(const Case& c, const TimeSettings& times,
                                            const Grouping& grouping, CodeMatch match) {
    const std::optional<Ending> ending = read_ending(c, times, match);
    const std::optional<int> group = read_group(c, grouping, match);
    if (!ending || !group) return std::nullopt;
    const std::optional<double> time = read_survival_time(c, times);
    // A time of 0 is valid; a negative one drops the case.
    if (!time || *time < 0) return std::nullopt;
    return Observation{.time = *time,
                       .censored = ending == Ending::censored,
                       .group = *group,
                       .case_number = c.number};
}

/// The complete observations of the group that has the fewest.
std::int64_t fewest_complete(std::span<const Observation> observations, const Grouping& grouping) {
    // Without codes there is still one group, so the minimum is not taken over zero groups.
    const int groups = std::max(1, static_cast<int>(grouping.codes.size()));
    return std::ranges::min(count_by_group(observations, groups), {}, &CensoringCounts::complete)
        .complete;
}

}  // namespace

std::optional<Sample> sur_read_survival_times(const TimeSettings& times, const Grouping& grouping,
                                              const SampleRules& rules, const SetupFrame& frame) {
    Sample sample;
    std::vector<Observation>& observations = sample.observations;
    std::int64_t cases = 0;
    const auto take_case = [&](const Case& c) {
        const std::int64_t room = rules.capacity - std::ssize(observations);
        const auto observation = read_observation(c, times, grouping, rules.code_match);
        if (!observation) return room > 0;
        const std::int64_t copies = weight_copies(c);
        // The copies go in together or not at all: with capacity 100 and 98 observations held, a
        // case with 3 copies stops the pass and adds nothing.
        if (copies > room) return false;
        observations.insert(observations.end(), copies, *observation);
        ++cases;
        return true;
    };

    const PassEnd end = dat_for_each_case(take_case, announce_reading(frame));
    // How the pass ended is checked before the sizes, because an interrupted pass leaves a partial
    // sample.
    if (end == PassEnd::broken) return report_broken_pass(frame);
    if (end == PassEnd::stopped) return refuse_data(frame, rules.too_many);
    if (observations.size() < FEWEST_OBSERVATIONS)
        return refuse_data(frame, " Less than two valid cases.");
    if (fewest_complete(observations, grouping) < rules.fewest_complete) {
        return refuse_data(frame, rules.too_few_complete);
    }
    // This counts cases, not copies: 10 cases of weight 2 give 20 observations and a count of 10.
    if (dat_weight().on) sample.cases_before_weighting = cases;
    return sample;
}

}  // namespace zem::survival
