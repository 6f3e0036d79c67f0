#pragma once

#include <cstdint>

#include "modules/anova/stats/design/cell_table.hpp"
#include "modules/anova/stats/engine/coefficients.hpp"
#include "modules/anova/stats/engine/transformation.hpp"

namespace zem::anova {

/// A source of variation: sums of squares and cross products of the transformed variables.
struct Variation {
    SymmetricMatrix sscp;
    std::int64_t df = 0;
    /// Of contrasts that compare levels by their means over the filled cells.
    bool filled_cell_averages = false;

    Variation& operator+=(const Variation& other);
    Variation& operator-=(const Variation& other);
};

/// Due to contrasts C of the unweighted cell means M: K' (C D C')^-1 K, with K = C M T' and D the
/// reciprocal cell counts. Empty cells are taken out of C first by the rule given, which may lower
/// the df.
Outcome<Variation> contrast_variation(const CellTable& table, const Matrix& between,
                                      const Transformation& transformation,
                                      EmptyCellRule rule = EmptyCellRule::estimable_part);

/// The same for contrasts that are already without the empty cells.
Outcome<Variation> filled_contrast_variation(const CellTable& table, const FilledContrasts& filled,
                                             const Transformation& transformation);

/// Of the cases about their cell means.
Variation within_variation(const CellTable& table, const Transformation& transformation);

/// Of the cases about their grand mean.
Variation mnv_total_sscp(const CellTable& table, const Transformation& transformation);

}  // namespace zem::anova
