/*
 * Turns the status of an estimation into the words shown to the user. status_message has a fixed
 * text for a status, failure_text puts in the name of the predictor where it is known, and
 * stratum_text tells in which stratum the pass failed. The caller joins the parts: report_failure
 * puts the message on one row and the stratum below it.
 */
#include "modules/survival_regression/data/status_messages.hpp"

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::regression {

// The view points to string literals, so it stays valid however long the caller keeps it. The
// switch has no default, so a compiler can warn about a status added without a text; a value
// outside the enumeration ends in the empty text below.
std::string_view status_message(RegressionStatus status) {
    using enum RegressionStatus;
    switch (status) {
        case user_break:
            return {};
        case too_many_cases:
            return " Too many valid datapoints; max no. cases=3000, maximum no. data points=16000.";
        case too_many_cases_for_em:
            return "too many valid datapoints; max no. cases=1500, maximum no. datapoints=5300";
        case too_few_cases:
            return " Less than two valid cases.";
        case predictor_without_values:
            return " At least one indep. variable with less than 2 valid cases. ";
        case time_without_values:
            return " Not enough valid uncensored cases to perform analysis.";
        case constant_predictor:
            return " One of the independent variables has no variability.";
        case constant_time:
            return " The dependent variable (survival times) has no variability.";
        case too_few_uncensored:
            return " Less than 4 uncensored cases; cannot reliably estimate parameters.";
        case fewer_uncensored_than_predictors:
            return " Less uncensored cases than predictors; cannot estimate model.";
        case fewer_uncensored_than_parameters:
            return " Less uncensored cases than predictors-1; cannot estimate model.";
        case singular:
            return " Singular parameter covariance matrix; cannot estimate parameters.";
        case unbounded_estimate:
            return " An estimate grows without bound (e.g., a group without deaths).";
        case likelihood_not_computable:
            return " Cannot compute likelihood for current parameters; try different start values.";
        case iteration_limit:
            // Asked as a yes or no question by ask_to_resume, so report_failure does not show it
            // again.
            return " Exceeded maximum number of iterations; 30 more iterations? ";
        case exponential_iteration_limit:
            return "too many iterations; increase no. of iterations";
        case null_model_iteration_limit:
            return " Cannot estimate null model; increase no. of iterations or lower threshold.";
    }
    return {};
}

std::string failure_text(const Failure& failure, const RegressionSettings& regression) {
    if (failure.status == RegressionStatus::unbounded_estimate && failure.predictor) {
        // The failure holds a position in the list of predictors, not a variable number: 0 means
        // the first entry. at() throws if the position lies outside the list.
        const Variable& predictor = dat_variable(regression.predictors.at(*failure.predictor));
        return " The estimate of " + std::string(trim(predictor.name)) +
               " grows without bound (e.g., a group without deaths).";
    }
    return std::string(status_message(failure.status));
}

std::string stratum_text(const Failure& failure, const Stratification& strata) {
    if (!failure.stratum) return {};
    const Variable& variable = dat_variable(strata.variable);
    std::string text =
        "stratum " + std::string(trim(variable.name)) + " = " + std::to_string(*failure.stratum);
    // The text value is added when the code has one; without it the result ends at the code, as in
    // "stratum GROUP = 4".
    if (const auto value = code_text_value(variable, *failure.stratum)) {
        text += " (" + std::string(trim(*value)) + ")";
    }
    return text;
}

}  // namespace zem::regression
