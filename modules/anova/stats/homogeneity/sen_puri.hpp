#pragma once

#include <span>
#include <vector>

#include "modules/anova/stats/homogeneity/box_m.hpp"

namespace zem::anova {

struct GroupedCase {
    int cell = 0;
    std::vector<double> values;
};

/// Sen and Puri's test: Box M on the rank scores of the variables named. A weighted case is given
/// once for each copy. A case alone in its cell is ranked, but its cell is not compared.
BoxMOutcome mnv_compute_sen_puri(std::span<const GroupedCase> cases,
                                 std::span<const int> variables);

}  // namespace zem::anova
