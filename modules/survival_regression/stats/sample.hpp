#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/survival_regression/stats/model.hpp"
#include "modules/survival_regression/stats/observation.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

enum class MissingData { casewise_deletion, mean_substitution };

/// A row of the table of means. Substituted values count, at the mean.
struct VariableSummary {
    double mean;
    double standard_deviation;  ///< divisor n - 1
    double minimum;
    double maximum;
};

/// The cases of one pass, checked and without missing values.
struct Sample {
    std::vector<Observation> cases;  ///< in the order of the file
    std::vector<VariableSummary> predictors;
    VariableSummary time;            ///< of the logarithms for the lognormal model
    std::int64_t substitutions = 0;  ///< of predictors: a time is never made up
    std::int64_t invalid_times = 0;  ///< cases left out for a time that cannot be
    std::optional<std::int64_t> cases_before_weighting;  ///< empty without weights

    std::int64_t valid() const { return std::ssize(cases); }
    std::int64_t uncensored() const { return count_complete(cases); }
    std::int64_t censored() const { return valid() - uncensored(); }
    double percent_of_valid(std::int64_t count) const;
    std::vector<double> predictor_means() const;
};

/// A case as it was read; an empty value is missing.
struct RawCase {
    std::optional<double> time;  ///< never a logarithm; negative for dates in the wrong order
    bool complete;
    std::vector<std::optional<double>> predictors;
    bool invalid_dates = false;  ///< dates that give no number of days, so no time
};

/// Collects the cases of one pass and applies the rules for missing values and invalid times.
class SampleBuilder {
public:
    SampleBuilder(RegressionModel model, int predictors, MissingData missing_data);

    /// The refusal to give when the case limit is reached. Ask before each case that is read.
    std::optional<Failure> check_room() const;

    /// Tells whether the case entered. A case without a time never does, however missing values
    /// are handled; one whose time is negative, or not positive in the lognormal model, or whose
    /// dates give none, counts as one with an invalid time.
    bool add(RawCase raw);

    /// Checks that the cases can carry a regression, and replaces missing values by means.
    Outcome<Sample> finish() const;

private:
    RegressionModel model_;
    int predictors_;
    MissingData missing_data_;
    std::vector<RawCase> cases_;
    std::int64_t invalid_times_ = 0;
};

}  // namespace zem::regression
