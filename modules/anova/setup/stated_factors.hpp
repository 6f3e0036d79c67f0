/*
 * Lets callers treat both kinds of factor as one list, and clears nesting or random marks across
 * it.
 */
#pragma once

#include <vector>

#include "modules/anova/stats/design/anova_design.hpp"

namespace zem::anova {

/// The between factors, then the repeated-measures factors.
inline std::vector<Factor*> all_factors(AnovaDesign& design) {
    // The pointers lead into the design's two vectors and may dangle once either changes size.
    std::vector<Factor*> factors;
    for (Factor& factor : design.between) {
        factors.push_back(&factor);
    }
    for (Factor& factor : design.within) {
        factors.push_back(&factor);
    }
    return factors;
}

inline void clear_nesting(AnovaDesign& design) {
    for (Factor* factor : all_factors(design)) {
        factor->nested_in.reset();
    }
}

inline void clear_random_factors(AnovaDesign& design) {
    for (Factor* factor : all_factors(design)) {
        factor->random = false;
    }
}

}  // namespace zem::anova
