#pragma once

#include <cstddef>
#include <vector>

#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// The marginal table of a class: its shape, which has the class's factors in ascending order, and
/// where each cell of the whole table falls in it.
class Margin {
public:
    Margin(const TableShape& whole, GeneratingClass factors);

    const TableShape& shape() const { return shape_; }
    std::size_t marginal_cell(std::size_t cell) const { return marginal_cells_[cell]; }

private:
    TableShape shape_;
    std::vector<std::size_t> marginal_cells_;
};

/// The table summed over every factor outside the margin.
Table llm_collapse_table(const Table& table, const Margin& margin);

}  // namespace zem::loglinear
