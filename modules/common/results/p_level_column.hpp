#pragma once

#include <string>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

/// p-levels keep six decimals in a table, whatever else it holds, and never read as 0.
inline SheetColumn p_level_column(std::string upper_title, std::string lower_title) {
    constexpr int P_LEVEL_DECIMALS = 6;
    return {.upper_title = std::move(upper_title),
            .lower_title = std::move(lower_title),
            .decimals = P_LEVEL_DECIMALS,
            .p_level = true};
}

}  // namespace zem
