#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/common/stats/moments.hpp"

namespace zem::anova {

/// One row of Levene's table. The degrees of freedom are the same for every variable.
struct LeveneResult {
    std::int64_t effect_df = 0;  ///< cells with cases, less 1
    std::int64_t error_df = 0;
    std::optional<double> effect_mean_square;
    std::optional<double> error_mean_square;
    std::optional<double> f;
    std::optional<double> p;
};

/// Levene's (1960) test of one variable: a one-way analysis of variance of the absolute deviations
/// from the cell means. It is fed with a second reading of the cases, and keeps none of them.
class LeveneTest {
public:
    /// `cells` are those of the first reading, and give the means.
    LeveneTest(std::span<const Moments> cells, int variable);

    /// `values` holds all variables of a case, as the cells do.
    void add(int cell, std::span<const double> values, std::int64_t copies = 1);

    LeveneResult result() const;

private:
    double rounding_noise() const;

    int variable_;
    std::vector<double> means_;
    std::vector<Moments> deviations_;
};

}  // namespace zem::anova
