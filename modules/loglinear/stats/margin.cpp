/*
 * Maps the cells of a table to those of a marginal table once, in the constructor, so that summing
 * over the other factors is a single pass of look-ups.
 */
#include "modules/loglinear/stats/margin.hpp"

#include <cassert>
#include <utility>

namespace zem::loglinear {
namespace {

TableShape marginal_shape(const TableShape& whole, GeneratingClass factors) {
    std::vector<std::size_t> levels;
    for (const std::size_t factor : factors.factors()) {
        assert(factor < whole.factors());
        levels.push_back(whole.levels(factor));
    }
    return TableShape(std::move(levels));
}

}  // namespace

Margin::Margin(const TableShape& whole, GeneratingClass factors)
    : shape_(marginal_shape(whole, factors)), marginal_cells_(whole.cells()) {
    // Each further level of a factor repeats the cells before it, one step on in the margin.
    std::size_t place = 0;
    for (std::size_t factor = 0; factor < whole.factors(); ++factor) {
        const std::size_t step = factors.contains(factor) ? shape_.stride(place++) : 0;
        const std::size_t stride = whole.stride(factor);
        // Needs the cells below the stride to be filled already, hence the factors in ascending
        // order. For 2 x 3 levels with strides 1 and 2 and a margin of the second factor, the map
        // becomes 0 0 1 1 2 2.
        for (std::size_t cell = stride; cell < stride * whole.levels(factor); ++cell) {
            marginal_cells_[cell] = marginal_cells_[cell - stride] + step;
        }
    }
}

Table llm_collapse_table(const Table& table, const Margin& margin) {
    Table sums(margin.shape());
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        sums[margin.marginal_cell(cell)] += table[cell];
    }
    return sums;
}

}  // namespace zem::loglinear
