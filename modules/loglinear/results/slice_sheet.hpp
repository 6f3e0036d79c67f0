#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/loglinear/settings.hpp"
#include "modules/loglinear/stats/slice.hpp"

namespace zem::loglinear {

enum class CellForm {
    counts,  ///< without decimals, unless a count has some
    reals,
};

struct SliceStyle {
    std::string title;  ///< the factors follow directly
    std::string_view within_word;
    CellForm form;
};

/// A slice with its totals. Levels are named by their text values where they have any; otherwise
/// rows and columns show their codes, and the titles show the numbers of the fixed levels.
ResultsSheetCall slice_sheet(const Slice& slice, std::span<const Factor> factors,
                             const SliceStyle& style);

}  // namespace zem::loglinear
