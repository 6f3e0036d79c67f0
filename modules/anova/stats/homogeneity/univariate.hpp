#pragma once

#include <optional>
#include <span>

#include "modules/common/stats/moments.hpp"

namespace zem::anova {

/// One row of the table of univariate tests.
struct VarianceHomogeneity {
    std::optional<double> hartley_f_max;        ///< largest variance over smallest
    std::optional<double> cochran_c;            ///< largest variance over their sum
    std::optional<double> bartlett_chi_square;  ///< empty when a cell has no variance
    int df = 0;                                 ///< 0 when fewer than two cells take part
    std::optional<double> p;                    ///< of Bartlett's test
};

/// Compares the variances of one variable over the cells that have two or more cases.
VarianceHomogeneity univariate_homogeneity(std::span<const Moments> cells, int variable);

}  // namespace zem::anova
