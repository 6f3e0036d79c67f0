#pragma once

#include <cstddef>
#include <string_view>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem::survival {

/// Asks on the last row of the screen.
bool ask_for_more(std::string_view question);

/// A long table a page at a time, for as long as the user wants more.
void show_in_pages(ResultsSheetCall sheet, std::size_t rows_per_page);

}  // namespace zem::survival
