#pragma once

#include <cstdint>

#include "modules/anova/stats/design/design.hpp"

namespace zem::anova {

/// The capacity that the size of a design is measured against.
inline constexpr std::int64_t MNV_WORK_WORDS = 16384;

/// The sizes on which the capacity limits are stated.
struct AnovaSizes {
    std::int64_t groups;
    std::int64_t variables;         ///< with fixed covariates counted for every occasion
    std::int64_t between_df;        ///< the most rows that the between part of an effect has
    std::int64_t within_df;         ///< the most transformed variables that an effect has
    std::int64_t effect_rows;       ///< s1
    std::int64_t transformed_rows;  ///< s2
    std::int64_t columns;           ///< s3
    std::int64_t contrast_rows;     ///< s4
    bool random_factors;
};

AnovaSizes anova_sizes(const Design& design);

// Each check is true when the design fits.
bool mnv_check_matrix_space(const AnovaSizes& sizes);
bool mnv_check_cell_space(const AnovaSizes& sizes);
bool mnv_check_effect_space(const AnovaSizes& sizes);

/// All three checks; a design that fails is refused as `Refusal::design_too_large`.
bool design_fits(const Design& design);

}  // namespace zem::anova
