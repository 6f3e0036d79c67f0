#pragma once

#include <array>
#include <span>
#include <string>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/common/algebra/matrix.hpp"

namespace zem {

struct MatrixSheet {
    std::array<std::string, 3> titles;
    std::string label_heading;                   ///< on the lowest line above the row labels
    std::span<const std::string> row_labels;     ///< one for each row
    std::span<const std::string> column_titles;  ///< one for each column, on the lower line
    int label_width = 8;
};

/// The sheet of a matrix, to which the caller may add rows, columns and a graph. A cell that is
/// not finite shows the missing mark.
ResultsSheetCall dsc_matrix_sheet(const MatrixSheet& layout, const Matrix& cells);

/// The same sheet with its labels and titles but without cells yet.
ResultsSheetCall dsc_empty_sheet(const MatrixSheet& layout);

}  // namespace zem
