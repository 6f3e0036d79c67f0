#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace zem::loglinear {

inline constexpr std::size_t MAX_FACTORS = 7;
inline constexpr std::size_t MAX_FACTOR_LEVELS = 49;
inline constexpr std::size_t MAX_TABLE_CELLS = 2500;

/// The product of the levels; empty when it exceeds MAX_TABLE_CELLS, by however much.
std::optional<std::size_t> count_cells(std::span<const std::size_t> levels);

/// The factors of a table and the order of its cells: the first factor varies fastest.
/// Factors, levels and cells all count from 0.
class TableShape {
public:
    /// The number of levels of each factor: at most MAX_FACTORS factors, none without a level,
    /// and a product that count_cells() accepts.
    explicit TableShape(std::vector<std::size_t> levels);

    std::size_t factors() const { return levels_.size(); }
    std::size_t cells() const { return cells_; }
    std::size_t levels(std::size_t factor) const { return levels_[factor]; }

    /// The distance between two cells that differ by one level of this factor alone.
    std::size_t stride(std::size_t factor) const { return strides_[factor]; }

    /// The level that a factor has in a cell.
    std::size_t level_of(std::size_t cell, std::size_t factor) const {
        return cell / strides_[factor] % levels_[factor];
    }

    bool operator==(const TableShape&) const = default;

private:
    std::vector<std::size_t> levels_;
    std::vector<std::size_t> strides_;
    std::size_t cells_ = 1;
};

/// One value for each cell of a multi-way table: counts, fitted values, residuals or a margin.
class Table {
public:
    explicit Table(TableShape shape, double value = 0.0);

    /// One value for each cell, in cell order.
    Table(TableShape shape, std::vector<double> values);

    const TableShape& shape() const { return shape_; }
    std::size_t size() const { return values_.size(); }
    std::span<const double> values() const { return values_; }
    std::span<double> values() { return values_; }
    double operator[](std::size_t cell) const { return values_[cell]; }
    double& operator[](std::size_t cell) { return values_[cell]; }

    double minimum() const;
    double maximum() const;
    double sum() const;

    bool operator==(const Table&) const = default;

private:
    TableShape shape_;
    std::vector<double> values_;
};

/// The table with delta added to every cell.
Table add_delta(Table counts, double delta);

/// The number of cells with a frequency of 0 or less.
std::size_t count_empty_cells(const Table& counts);

/// A table is not analysed when more than half of its cells are empty.
bool has_too_many_empty_cells(const Table& counts);

}  // namespace zem::loglinear
