#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/anova/stats/design/design.hpp"

namespace zem::anova {

/// A main effect or an interaction. Factors in neither set are summed over.
struct Effect {
    FactorSet factors;
    FactorSet nesting;  ///< the factors it is nested in, which are kept level by level

    bool nested() const { return nesting.any(); }
    bool operator==(const Effect&) const = default;
};

/// The effect of some factors with its nesting. Not estimable when one is nested in another.
Outcome<Effect> effect_of(const Design& design, FactorSet factors);

/// The effect named by a label such as "13": one digit for each factor, counted from 1.
Outcome<Effect> mnv_parse_effect_label(const Design& design, std::string_view label);

/// The factors' digits in rising order.
std::string effect_label(FactorSet factors);

/// The factors' indexes in rising order.
std::vector<int> factor_indexes(FactorSet factors);

/// Every effect of so many factors, by order and then by label: 1, 2, 3, 12, 13, 23, 123.
std::vector<FactorSet> mnv_list_effects(int factor_count);

/// The effect that serves as error; empty for the within-cells error.
using ErrorTerm = std::optional<Effect>;

/// The term whose expected mean square lacks only the effect's own component. There is none when
/// that would take a combination of terms (a quasi-F).
Outcome<ErrorTerm> mnv_find_error_term(const Design& design, const Effect& effect);

}  // namespace zem::anova
