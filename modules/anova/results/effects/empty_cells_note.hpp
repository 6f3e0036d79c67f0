#pragma once

#include <string_view>

namespace zem::anova {

/// Goes into the listing too, so that the tests of such a design never travel without it.
inline constexpr std::string_view EMPTY_CELLS_NOTE =
    " NOTE: Some effects may not be estimated correctly because of empty cells.";

}  // namespace zem::anova
