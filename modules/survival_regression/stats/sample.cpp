/*
 * Screens raw cases as they are read, then turns those kept into a sample ready for the
 * estimators. Missing predictors stay missing until all cases are in, because the mean that
 * replaces them is known only then. Finishing therefore goes over the cases twice: once to tally
 * the values present and look for faults, once to fill the gaps. It changes nothing in the
 * builder.
 */
#include "modules/survival_regression/stats/sample.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "modules/common/stats/moments.hpp"

namespace zem::regression {
namespace {

constexpr std::int64_t LEAST_CASES = 3;
constexpr std::int64_t LEAST_UNCENSORED = 4;

/// The valid values of one variable.
class Tally {
public:
    void add(std::optional<double> value) {
        if (!value) return;
        const bool first = moments_.count() == 0;
        // The first value sets both extremes; compared with the initial 0 instead, a variable with
        // only positive values would get a minimum of 0.
        minimum_ = first ? *value : std::min(minimum_, *value);
        maximum_ = first ? *value : std::max(maximum_, *value);
        moments_.add(std::span(&*value, 1));
    }

    bool lacks_values() const { return moments_.count() < 2; }
    // Also true with no value or just one, so `lacks_values` has to be asked first to name the
    // right fault.
    bool is_constant() const { return minimum_ == maximum_; }

    /// Values at the mean add nothing to the sum of squares, only to its divisor.
    VariableSummary summary(std::int64_t cases) const {
        // With 1 and 3 present among four cases the variance is 2 / 3, the same as for 1, 3, 2, 2.
        // `find_fault` has by then made sure of at least three cases.
        const double variance = moments_.sscp()(0, 0) / static_cast<double>(cases - 1);
        return {moments_.means()[0], std::sqrt(variance), minimum_, maximum_};
    }

private:
    Moments moments_{1};
    double minimum_ = 0;
    double maximum_ = 0;
};

/// Of several faults the time's is named first, then that of the last predictor.
std::optional<RegressionStatus> find_fault(std::span<const RawCase> cases, const Tally& time,
                                           std::span<const Tally> predictors) {
    if (time.lacks_values()) return RegressionStatus::time_without_values;
    if (time.is_constant()) return RegressionStatus::constant_time;
    for (auto predictor = predictors.rbegin(); predictor != predictors.rend(); ++predictor) {
        if (predictor->lacks_values()) return RegressionStatus::predictor_without_values;
        if (predictor->is_constant()) return RegressionStatus::constant_predictor;
    }
    // Each case has a time, so none or one was already reported as `time_without_values`; this
    // catches exactly two.
    if (std::ssize(cases) < LEAST_CASES) return RegressionStatus::too_few_cases;

    const auto uncensored = std::ranges::count_if(cases, &RawCase::complete);
    if (uncensored < LEAST_UNCENSORED) return RegressionStatus::too_few_uncensored;
    // Matters from four predictors on, as at least four uncensored cases are certain here: four
    // predictors need five.
    if (uncensored <= std::ssize(predictors)) {
        return RegressionStatus::fewer_uncensored_than_predictors;
    }
    return std::nullopt;
}

/// Fills in the predictors of a sample whose summaries are known; every case has its time.
void srg_substitute_means(std::span<const RawCase> cases, Sample& sample) {
    const auto value_or_mean = [&](std::optional<double> value, const VariableSummary& summary) {
        // Counts values, not cases: a case with two gaps adds 2.
        if (!value) ++sample.substitutions;
        return value.value_or(summary.mean);
    };
    for (const RawCase& raw : cases) {
        Observation observation{raw.time.value(), raw.complete, {}};
        for (std::size_t j = 0; j < raw.predictors.size(); ++j) {
            observation.predictors.push_back(
                value_or_mean(raw.predictors[j], sample.predictors[j]));
        }
        sample.cases.push_back(std::move(observation));
    }
}

}  // namespace

double Sample::percent_of_valid(std::int64_t count) const {
    // Needs at least one case, which a finished sample has.
    return 100.0 * static_cast<double>(count) / static_cast<double>(valid());
}

std::vector<double> Sample::predictor_means() const {
    std::vector<double> means(predictors.size());
    std::ranges::transform(predictors, means.begin(), &VariableSummary::mean);
    return means;
}

SampleBuilder::SampleBuilder(RegressionModel model, int predictors, MissingData missing_data)
    : model_(model), predictors_(predictors), missing_data_(missing_data) {
    assert(predictors > 0);
}

std::optional<Failure> SampleBuilder::check_room() const {
    // Only cases that entered take up room; those turned away by `add` do not count towards the
    // limit.
    if (std::ssize(cases_) < case_limit(model_, predictors_)) return std::nullopt;
    return Failure{has_sigma(model_) ? RegressionStatus::too_many_cases_for_em
                                     : RegressionStatus::too_many_cases};
}

bool SampleBuilder::add(RawCase raw) {
    assert(std::ssize(raw.predictors) == predictors_);
    const auto is_missing = [](std::optional<double> value) { return !value; };
    // Comes before the look at the time, so under casewise deletion a case with a missing
    // predictor is not counted as an invalid time, even if its time is negative.
    if (missing_data_ == MissingData::casewise_deletion &&
        std::ranges::any_of(raw.predictors, is_missing))
        return false;

    const bool lognormal = model_ == RegressionModel::lognormal;
    // Tested before the missing time below, or a case with invalid dates and no time would be
    // dropped uncounted. A time of 0 is refused only for the lognormal model, which has no
    // logarithm for it.
    if (raw.invalid_dates || (raw.time && (*raw.time < 0 || (lognormal && *raw.time <= 0)))) {
        ++invalid_times_;
        return false;
    }
    if (!raw.time) return false;
    // From here on the stored time is a logarithm and may be negative, so the checks on its sign
    // must come earlier.
    if (lognormal) raw.time = std::log(*raw.time);
    cases_.push_back(std::move(raw));
    return true;
}

Outcome<Sample> SampleBuilder::finish() const {
    Tally time;
    std::vector<Tally> predictors(predictors_);
    for (const RawCase& raw : cases_) {
        time.add(raw.time);
        for (int j = 0; j < predictors_; ++j) {
            predictors[j].add(raw.predictors[j]);
        }
    }
    // Must precede the summaries, which divide by the number of cases less one and need a mean for
    // each variable.
    if (const auto fault = find_fault(cases_, time, predictors)) return Failure{*fault};

    Sample sample{.time = time.summary(std::ssize(cases_)), .invalid_times = invalid_times_};
    for (const Tally& predictor : predictors) {
        sample.predictors.push_back(predictor.summary(std::ssize(cases_)));
    }
    // Reads the means from `sample.predictors`, so those must be complete by now.
    srg_substitute_means(cases_, sample);
    return sample;
}

}  // namespace zem::regression
