/*
 * Gives the statistics tests a common way from cases written in a test to the sample a fit reads:
 * reading wraps cases in hooks, whose reader calls sample_of, which passes them through
 * SampleBuilder.
 */
#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "modules/survival_regression/stats/estimation.hpp"

namespace zem::regression {

using Cases = std::vector<Observation>;

inline constexpr RegressionModel ALL_MODELS[] = {RegressionModel::cox, RegressionModel::exponential,
                                                 RegressionModel::lognormal,
                                                 RegressionModel::normal};

/// Empty for a success.
template <class Result>
std::optional<RegressionStatus> status_of(const Outcome<Result>& outcome) {
    const auto* failure = std::get_if<Failure>(&outcome);
    return failure ? std::optional(failure->status) : std::nullopt;
}

inline Outcome<Sample> sample_of(RegressionModel model, const std::vector<RawCase>& cases,
                                 MissingData missing_data = MissingData::casewise_deletion) {
    // The number of predictors is taken from the first case, so there must be at least one.
    SampleBuilder builder(model, static_cast<int>(cases.front().predictors.size()), missing_data);
    for (const RawCase& raw : cases) {
        builder.add(raw);
    }
    return builder.finish();
}

/// Hooks whose every pass reads these cases.
inline EstimationHooks reading(RegressionModel model, const Cases& cases) {
    std::vector<RawCase> raw;
    for (const auto& [time, complete, predictors] : cases) {
        raw.push_back({time, complete, {predictors.begin(), predictors.end()}});
    }
    // Captures copies, so the hooks may outlive the arguments. The stratum code is ignored: each
    // stratum gets the same cases.
    return {.read_sample = [=](std::optional<int>) { return sample_of(model, raw); }};
}

}  // namespace zem::regression
