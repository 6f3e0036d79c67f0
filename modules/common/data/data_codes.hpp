#pragma once

#include <optional>
#include <vector>

namespace zem {

inline constexpr int MAX_DATA_CODES = 300;

struct DataCodes {
    std::vector<int> codes;  ///< ascending
    bool full = false;       ///< reading stopped at `MAX_DATA_CODES`
};

/// The whole parts of the values in -99..999 that a variable has in the selected cases.
/// Empty when the reading was broken off.
std::optional<DataCodes> sur_collect_data_codes(int variable);

}  // namespace zem
