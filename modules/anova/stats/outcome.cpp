/*
 * Maps each reason for turning down a request to the fixed text shown for it. The texts are string
 * literals, so the returned view stays valid for the whole run and needs no copy.
 */
#include "modules/anova/stats/outcome.hpp"

namespace zem::anova {

std::string_view refusal_message(Refusal refusal) {
    // There is no default case, so that a compiler which checks switches over enumerations can
    // report a new enumerator without a text. Blanks at either end of a text are part of what the
    // caller receives.
    switch (refusal) {
        case Refusal::invalid_factor_count:
            return "INVALID NO. OF FACTORS";
        case Refusal::invalid_level_count:
            return "INVALID NO. OF LEVELS";
        case Refusal::too_many_factors:
            return "TOO MANY TOTAL FACTORS";
        case Refusal::illegal_nesting_factor:
            return "ILLEGAL FACTOR NUM; REENTER";
        case Refusal::design_too_large:
            return "Design is too large; try breaking it down...";
        case Refusal::values_out_of_range:
            return " Values too large or too small; rescale the variables.";
        case Refusal::empty_label:
            return " Enter numbers to specify effect.";
        case Refusal::label_not_numeric:
            return " Error in label; only numbers are allowed.";
        case Refusal::invalid_effect:
            return " Not a valid specification for an effect.";
        case Refusal::not_estimable:
            return " Interaction not estimable because of nesting.";
        case Refusal::no_error_term:
            return " No error term for this hypothesis... ";
        case Refusal::too_many_empty_cells:
            return " TOO MANY EMPTY CELLS IN DESIGN ";
        // mnv_test_sphericity returns this when the error matrix has no factor of full rank.
        case Refusal::near_singular:
            return " Matrix is near singular and cannot be inverted.";
        case Refusal::singular_covariates:
            return " SINGULAR VARIANCE/COVARIANCE MATRIX; cannot adjust Sums of Squares ";
        case Refusal::no_covariates:
            return " The are no covariates in this analysis.";
        // The same test returns this one earlier, for fewer than two transformed variables.
        case Refusal::sphericity_undefined:
            return " Cannot compute test ";
        case Refusal::singular_slopes:
            return " SINGULAR COV. MATRIX; CANNOT RESIDUALIZE MATRIX; ";
        case Refusal::too_many_slopes:
            return " TOO MANY GROUPS AND VARIABLES; ";
    }
    // Reached only by a value that is no enumerator; the caller then gets an empty view.
    return {};
}

}  // namespace zem::anova
