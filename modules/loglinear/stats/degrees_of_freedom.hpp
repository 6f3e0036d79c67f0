#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/structural_zeros.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// The cells that a fit of a model leaves at 0, and that therefore neither count nor determine a
/// parameter.
struct UnfittedCells {
    std::vector<std::size_t> cells;    ///< ascending
    std::size_t in_empty_margins = 0;  ///< those of them that are not structural zeros
};

/// The structural zeros, and every cell of a marginal table of the model that `observed` leaves
/// empty.
UnfittedCells llm_unfitted_cells(const Table& observed, const Model& model,
                                 const StructuralZeros& zeros = {});

/// The number of cells that are fitted, less the number of independent parameters that those
/// cells determine: the rank of the model on them. Without unfitted cells this is the number of
/// cells, less 1, less the product of (levels - 1) over the factors of every implied effect.
int llm_model_degrees_of_freedom(const TableShape& shape, const Model& model,
                                 std::span<const std::size_t> unfitted = {});

}  // namespace zem::loglinear
