#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "framework/console/text/number_format.hpp"

namespace zem::anova {

/// A figure in the eight columns of a title. One that would lose most of its digits behind leading
/// zeros takes an exponent.
inline std::string figure_text(std::optional<double> value) {
    const bool tiny = value && std::abs(*value) < 1e-4;
    return con_format_real_auto(value, {.width = 8, .negative_exponents = tiny});
}

}  // namespace zem::anova
