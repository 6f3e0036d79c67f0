#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/anova/stats/design/design.hpp"

namespace zem::anova {

/// The pieces one after another in lines of at most `width` characters. No piece is divided.
std::vector<std::string> wrapped(std::span<const std::string> pieces, int width);

/// Clears the screen and writes "DESIGN: WOOL (2) x TENSION (3), 1 dep. variable" on its first two
/// rows.
void mnv_show_design_line(const Design& design);

}  // namespace zem::anova
