/*
 * Lists the cells with a count of exactly 0 and sets declared cells to 0, both by the cell numbers
 * of the table's own order.
 */
#include "modules/loglinear/stats/structural_zeros.hpp"

#include <algorithm>
#include <cassert>

namespace zem::loglinear {
namespace {

// With levels 2 and 3, cell 1 has levels (1, 0) and rank 3, while cell 2 has (0, 1) and rank 1, so
// cell 2 is asked about first.
std::size_t rank_with_last_factor_fastest(const TableShape& shape, std::size_t cell) {
    std::size_t rank = 0;
    for (std::size_t factor = 0; factor < shape.factors(); ++factor) {
        rank = rank * shape.levels(factor) + shape.level_of(cell, factor);
    }
    return rank;
}

}  // namespace

std::vector<std::size_t> structural_zero_candidates(const Table& counts) {
    std::vector<std::size_t> cells;
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        if (counts[cell] == 0.0) {
            cells.push_back(cell);
        }
    }
    // No two cells share a rank, so the result does not depend on the sort being stable.
    std::ranges::sort(cells, {}, [&](std::size_t cell) {
        return rank_with_last_factor_fastest(counts.shape(), cell);
    });
    return cells;
}

Table with_structural_zeros(Table table, const StructuralZeros& zeros) {
    for (const std::size_t cell : zeros) {
        assert(cell < table.size());
        table[cell] = 0.0;
    }
    return table;
}

}  // namespace zem::loglinear
