/*
 * Lays out a multi-way table as one flat vector and gives the sums and checks made over it.
 * TableShape turns the level counts into strides once, and level_of() later divides by them to
 * find a factor's level in a cell.
 */
#include "modules/loglinear/stats/table.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace zem::loglinear {

std::optional<std::size_t> count_cells(std::span<const std::size_t> levels) {
    std::size_t cells = 1;
    for (const std::size_t count : levels) {
        // Testing the count alone first keeps the product from overflowing: both operands are then
        // at most 2500.
        if (count > MAX_TABLE_CELLS || cells * count > MAX_TABLE_CELLS) {
            return std::nullopt;
        }
        cells *= count;
    }
    return cells;
}

TableShape::TableShape(std::vector<std::size_t> levels) : levels_(std::move(levels)) {
    // An oversized product becomes 0 through value_or(), so this one test refuses it together with
    // a factor without levels.
    assert(levels_.size() <= MAX_FACTORS && count_cells(levels_).value_or(0) > 0);
    for (const std::size_t count : levels_) {
        // A stride is the product of the levels before it: levels 2, 3 and 4 give strides 1, 2 and
        // 6 and 24 cells.
        strides_.push_back(cells_);
        cells_ *= count;
    }
}

// shape_ is declared before values_ and so initialised first; its cell count can be read here
// although `shape` has been moved from.
Table::Table(TableShape shape, double value)
    : shape_(std::move(shape)), values_(shape_.cells(), value) {}

Table::Table(TableShape shape, std::vector<double> values)
    : shape_(std::move(shape)), values_(std::move(values)) {
    assert(values_.size() == shape_.cells());
}

double Table::minimum() const {
    return std::ranges::min(values_);
}

double Table::maximum() const {
    return std::ranges::max(values_);
}

double Table::sum() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0);
}

Table add_delta(Table counts, double delta) {
    for (double& count : counts.values()) {
        count += delta;
    }
    return counts;
}

std::size_t count_empty_cells(const Table& counts) {
    return static_cast<std::size_t>(
        std::ranges::count_if(counts.values(), [](double count) { return count <= 0.0; }));
}

bool has_too_many_empty_cells(const Table& counts) {
    // The half is rounded down: of 5 cells, 3 empty ones are too many and 2 are not.
    return count_empty_cells(counts) > counts.size() / 2;
}

}  // namespace zem::loglinear
