#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/cases/case_reader.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/data/observations.hpp"

namespace zem::discriminant {

/// What a pass over the cases for their classification says first.
inline constexpr std::string_view STARTING = " Initializing ...          ";

/// A table with a row for every copy of every case, shown a chunk at a time.
struct CaseListing {
    ResultsSheetCall sheet;  ///< without rows
    int rows_per_chunk;
    std::function<SheetRow(const Observation&)> row_of;
    std::function<bool()> wants_more;  ///< asked after every chunk but the last; false ends it
    std::string_view no_cases_message;
    std::optional<Position> status_at;  ///< where the pass says what it does, when it does
};

void dsc_list_case_results(ObservationReader reader, const CaseListing& listing);

/// The case's name or, in a file without names, its number in the file; copies of a weighted case
/// share it.
std::string case_label(const Case& source);

/// The width of those labels in the current file.
int case_label_length();

}  // namespace zem::discriminant
