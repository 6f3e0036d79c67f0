#pragma once

#include "framework/data/files/data_file.hpp"
#include "modules/common/data/data_codes.hpp"

namespace zem {

/// Lists the codes with their text values at the right edge of the screen, near that row. A list
/// that does not fit can be scrolled until Esc. Either way it stays on the screen.
void sur_show_code_list(const DataCodes& found, const Variable& variable, int near_row);

}  // namespace zem
