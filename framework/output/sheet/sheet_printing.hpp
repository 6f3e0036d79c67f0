#pragma once

#include "framework/output/sheet/sheet_layout.hpp"

namespace zem {

/// That part of the sheet into the listing, in blocks of the columns that fit the page. Every block
/// and every page has its own titles and headings.
void con_print_case_table(const SheetTexts& texts, SheetSpan rows, SheetSpan columns);

}  // namespace zem
