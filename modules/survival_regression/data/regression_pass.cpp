/*
 * Turns cases of the data file into the sample from which a model is estimated. A case is checked
 * for an ending code and its stratum, copied into a raw record and handed to a SampleBuilder,
 * which decides whether it enters. The pass ends in a sample, a break or the failure that the
 * builder gives.
 */
#include "modules/survival_regression/data/regression_pass.hpp"

#include <algorithm>

#include "framework/data/cases/weight.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/survival/life_table/data/case_values.hpp"

namespace zem::regression {
namespace {

using survival::CodeMatch;

bool is_in_stratum(const Case& c, const Stratification& strata, std::optional<int> stratum) {
    if (!strata.on) return true;
    const std::optional<int> code = survival::read_code(c, strata.variable, CodeMatch::whole_part);
    if (!code) return false;
    // With a stratum given the code must equal it; for the pooled pass it must be one of the
    // listed codes.
    return stratum ? code == stratum : std::ranges::count(strata.codes, *code) > 0;
}

std::optional<RawCase> read_case(const Case& c, const Settings& settings,
                                 std::optional<int> stratum) {
    const auto ending = survival::read_ending(c, settings.times, CodeMatch::whole_part);
    if (!ending || !is_in_stratum(c, settings.regression.strata, stratum)) return std::nullopt;
    RawCase raw{.time = survival::read_survival_time(c, settings.times),
                .complete = ending == survival::Ending::complete};
    raw.invalid_dates = settings.times.from_dates() && !raw.time;
    for (const int variable : settings.regression.predictors) {
        // Missing values are pushed too, so that each entry keeps the position of its predictor.
        raw.predictors.push_back(survival::read_value(c, variable));
    }
    return raw;
}

}  // namespace

Outcome<Sample> srg_read_regression_data(const Settings& settings, std::optional<int> stratum,
                                         const PassOptions& options) {
    const RegressionSettings& regression = settings.regression;
    SampleBuilder builder(regression.model, regression.predictor_count(), regression.missing_data);
    std::int64_t cases_entered = 0;
    const auto take_case = [&](const Case& c) {
        if (builder.check_room()) return false;
        const std::optional<RawCase> raw = read_case(c, settings, stratum);
        if (!raw || !builder.add(*raw)) return true;
        ++cases_entered;
        // The first copy is already in, so the count starts at 1: three copies mean two more calls
        // of add. cases_entered still grows by one.
        for (std::int64_t copy = 1; copy < weight_copies(c); ++copy) {
            if (builder.check_room()) return false;
            builder.add(*raw);
        }
        return true;
    };

    const PassEnd end = dat_for_each_case(take_case, options);
    if (end == PassEnd::broken) return Failure{RegressionStatus::user_break};
    // take_case stops the pass only when check_room gives a failure, so asking again yields that
    // failure and value() finds one.
    if (end == PassEnd::stopped) return builder.check_room().value();
    Outcome<Sample> outcome = builder.finish();
    if (auto* sample = std::get_if<Sample>(&outcome); sample && dat_weight().on) {
        sample->cases_before_weighting = cases_entered;
    }
    return outcome;
}

}  // namespace zem::regression
