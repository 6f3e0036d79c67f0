#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zem::bench {

/// The variables of a made-up data file, in this order.
struct DataShape {
    std::int64_t cases;
    bool survival = false;    ///< a time, and a censoring code of 0 (complete) or 1
    std::vector<int> levels;  ///< one factor for each, coded from 1
    int measures = 0;         ///< normal, with means that depend on the first factor
};

/// The same shape always gives the same file. Throws when it cannot be written.
void write_synthetic_data(std::string_view name, const DataShape& shape);

}  // namespace zem::bench
