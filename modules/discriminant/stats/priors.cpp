/*
 * Holds the choice of priors and turns it into one probability per group on request. Proportional
 * and equal priors are computed afresh from the data passed in, while user-defined ones are
 * stored. `follow_groups` therefore has to run after the number of groups changes and before
 * `probabilities`, which asserts that the stored count fits.
 */
#include "modules/discriminant/stats/priors.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>
#include <utility>

namespace zem::discriminant {
namespace {

std::vector<double> group_proportions(const GroupStatistics& data) {
    std::vector<double> proportions(data.groups());
    for (int group = 0; group < data.groups(); ++group) {
        proportions[group] = data.proportion(group);
    }
    return proportions;
}

/// Judged in single precision, in which the values are typed.
bool is_one(double sum) {
    const auto rounded = static_cast<float>(sum);
    // A sum of 0.9999999 passes, being within one epsilon below 1 as a float, but 0.999999 does
    // not.
    return rounded <= 1.0F && rounded >= 1.0F - std::numeric_limits<float>::epsilon();
}

}  // namespace

void Priors::cycle(const GroupStatistics& data) {
    switch (option_) {
        case PriorOption::proportional:
            option_ = PriorOption::equal;
            break;
        case PriorOption::equal:
            option_ = PriorOption::user_defined;
            // This replaces values stored by an earlier `define`, so they do not survive a full
            // cycle.
            user_defined_ = group_proportions(data);
            break;
        case PriorOption::user_defined:
            option_ = PriorOption::proportional;
            break;
    }
}

Priors::Verdict Priors::define(std::vector<double> probabilities) {
    // NaN fails both comparisons and is rejected too.
    if (!std::ranges::all_of(probabilities, [](double p) { return p > 0 && p < 1; })) {
        option_ = PriorOption::proportional;
        return Verdict::out_of_range;
    }
    option_ = PriorOption::user_defined;
    user_defined_ = std::move(probabilities);
    const double sum = std::accumulate(user_defined_.begin(), user_defined_.end(), 0.0);
    if (is_one(sum)) return Verdict::accepted;
    for (double& probability : user_defined_) {
        // Values of 0.5, 0.5 and 0.25 add up to 1.25 and become 0.4, 0.4 and 0.2.
        probability /= sum;
    }
    return Verdict::rescaled;
}

void Priors::follow_groups(int groups) {
    // Only the count is compared; the values stay tied to group positions.
    if (option_ == PriorOption::user_defined && std::ssize(user_defined_) != groups) {
        option_ = PriorOption::proportional;
    }
}

std::vector<double> Priors::probabilities(const GroupStatistics& data) const {
    if (option_ == PriorOption::proportional) return group_proportions(data);
    if (option_ == PriorOption::equal) {
        return std::vector<double>(data.groups(), 1.0 / data.groups());
    }
    assert(std::ssize(user_defined_) == data.groups());
    return user_defined_;
}

}  // namespace zem::discriminant
