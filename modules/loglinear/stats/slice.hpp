#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

struct FactorLevel {
    std::size_t factor;
    std::size_t level;

    bool operator==(const FactorLevel&) const = default;
};

/// A two-way part of a table with its totals. Factors are numbered as in the whole table.
struct Slice {
    std::size_t row_factor = 0;
    std::optional<std::size_t> column_factor;  ///< empty for a one-way margin: a single column
    std::vector<FactorLevel> within;           ///< the factors held fixed, in ascending order
    std::vector<std::vector<double>> values;   ///< [row level][column level]
    std::vector<double> row_totals;
    std::vector<double> column_totals;
    double total = 0.0;
};

/// The whole table, one slice for each combination of the other factors' levels, the lowest of
/// those factors changing fastest. The two factors must differ.
std::vector<Slice> slice_table(const Table& table, std::size_t row_factor,
                               std::size_t column_factor);

/// The marginal table of a class: its first factor by its second, within its further factors.
std::vector<Slice> slice_margin(const Table& table, GeneratingClass factors);

}  // namespace zem::loglinear
