#pragma once

#include <vector>

#include "modules/loglinear/settings.hpp"
#include "modules/loglinear/stats/structural_zeros.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// The table under analysis. It lasts from one tabulation to the next.
struct LoglinTable {
    std::vector<Factor> factors;
    Table counts;
    StructuralZeros structural_zeros;

    /// The code that a factor has in a cell.
    int code_of(std::size_t cell, std::size_t factor) const {
        return factors[factor].codes[counts.shape().level_of(cell, factor)];
    }
};

}  // namespace zem::loglinear
