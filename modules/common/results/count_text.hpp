#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>

#include "framework/console/text/number_format.hpp"

namespace zem {

/// Right-justified in that width, which grows for a count that needs more.
std::string count_text(std::integral auto count, int width) {
    const auto digits = static_cast<int>(std::to_string(count).size());
    return con_format_integer(static_cast<std::int64_t>(count), std::max(width, digits));
}

}  // namespace zem
