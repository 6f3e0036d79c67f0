#pragma once

#include <span>
#include <variant>

#include "modules/common/stats/moments.hpp"

namespace zem::anova {

struct BoxM {
    double m = 0;
    double chi_square = 0;
    int df = 0;
    double p = 1;
};

enum class BoxMRefusal {
    too_few_groups,  ///< fewer than two cells have two or more cases
    singular,        ///< a cell's or the pooled covariance matrix is not of full rank
};

using BoxMOutcome = std::variant<BoxM, BoxMRefusal>;

/// Box's (1949) test that the cells of two or more cases share one covariance matrix of the
/// variables named.
BoxMOutcome mnv_compute_box_m(std::span<const Moments> cells, std::span<const int> variables);

}  // namespace zem::anova
