#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/anova/stats/design/design.hpp"
#include "modules/common/stats/moments.hpp"

namespace zem::anova {

/// All that the tests need of the data: count, means and cross products of each cell of a design.
class CellTable {
public:
    /// Allocates every cell, so see first that `design_fits`.
    explicit CellTable(Design design);

    /// Adds a case's variables, in the design's order. Allocates nothing.
    void add(int cell, std::span<const double> values, std::int64_t copies = 1) {
        cells_[cell].add(values, copies);
    }

    const Design& design() const { return design_; }
    const Moments& cell(int index) const { return cells_[index]; }
    std::span<const Moments> cells() const { return cells_; }

    std::int64_t cases() const;
    int filled_cells() const;
    /// Whether a cell is empty other than where a nested factor lacks a level within a level
    /// combination of those it is nested in: a nesting leaves those cells out, and they are not
    /// empty cells of the design.
    bool has_empty_cells() const;

    /// Cells by variables; an empty cell's row is 0.
    Matrix means() const;

    /// The pooled within-cell sums of squares and cross products, and their degrees of freedom.
    SymmetricMatrix within_sscp() const;
    std::int64_t within_df() const { return cases() - filled_cells(); }

    /// All cases as one group.
    Moments total() const;

    /// False when a variable's sum of squares overflows, or is so small that it has lost digits.
    /// No test can be trusted then.
    bool squares_in_range() const;

private:
    Design design_;
    std::vector<Moments> cells_;
};

/// For each regular cell, the number of its level combination of the between factors in `factors`.
std::vector<int> combinations_of_cells(const Design& design, FactorSet factors);

/// For each occasion, the number of its level combination of the within factors in `factors`.
std::vector<int> combinations_of_occasions(const Design& design, FactorSet factors);

}  // namespace zem::anova
