/*
 * Collects the cases in one `Moments` per cell and derives from these the pooled, total and
 * per-cell figures. Nothing derived is stored, so the results follow whatever has been added so
 * far. Factor subsets are handled through lists that give, for each cell or occasion, the number
 * of its combination in the subset.
 */
#include "modules/anova/stats/design/cell_table.hpp"

#include <algorithm>
#include <utility>

#include "modules/anova/stats/design/level_combinations.hpp"

namespace zem::anova {
namespace {

/// Maps each level combination of `all` to that of its subset `kept`.
std::vector<int> project_combinations(const Design& design, FactorSet all, FactorSet kept) {
    // Starting from one empty combination, each factor of `all` splits every entry by its levels.
    // With 2 and 3 levels, keeping the second factor gives 0 1 2 0 1 2, and keeping the first
    // gives 0 0 0 1 1 1.
    std::vector<int> numbers{0};
    for (int f = 0; f < design.factor_count(); ++f) {
        if (!all[f]) continue;
        const int levels = design.factors[f].levels;
        std::vector<int> refined;
        for (const int number : numbers) {
            for (int level = 0; level < levels; ++level) {
                refined.push_back(kept[f] ? number * levels + level : number);
            }
        }
        numbers = std::move(refined);
    }
    return numbers;
}

}  // namespace

// The cells are sized from `design_` because `design` has been moved from by then, so `design_`
// must stay declared before `cells_`.
CellTable::CellTable(Design design)
    : design_(std::move(design)), cells_(design_.groups(), Moments(design_.variables())) {}

std::int64_t CellTable::cases() const {
    std::int64_t sum = 0;
    for (const Moments& group : cells_)
        sum += group.count();
    return sum;
}

int CellTable::filled_cells() const {
    return static_cast<int>(
        std::ranges::count_if(cells_, [](const Moments& group) { return group.count() > 0; }));
}

bool CellTable::has_empty_cells() const {
    if (filled_cells() == design_.groups()) return false;
    std::vector<char> left_out(design_.groups());
    for (int f = 0; f < design_.between_count; ++f) {
        if (design_.factors[f].nested_in.none()) continue;
        // The nested factor together with the between factors around it. If B is nested in A and
        // both are crossed with C, a combination of A and B counts as left out only when it is
        // empty at every level of C.
        FactorSet unit;
        unit.set(f);
        unit |= design_.nesting_of(unit) & design_.between_factors();
        const std::vector<int> unit_of = combinations_of_cells(design_, unit);
        std::vector<char> filled(unit_of.size());
        for (std::size_t g = 0; g < unit_of.size(); ++g) {
            if (cells_[g].count() > 0) filled[unit_of[g]] = 1;
        }
        for (std::size_t g = 0; g < unit_of.size(); ++g) {
            if (!filled[unit_of[g]]) left_out[g] = 1;
        }
    }
    // The control group lies beyond the end of `unit_of`, so it is never marked as left out and
    // counts as an empty cell when it has no cases.
    for (int g = 0; g < design_.groups(); ++g) {
        if (cells_[g].count() == 0 && !left_out[g]) return true;
    }
    return false;
}

Matrix CellTable::means() const {
    Matrix means(design_.groups(), design_.variables());
    for (int g = 0; g < means.rows(); ++g)
        std::ranges::copy(cell(g).means(), means.row(g).begin());
    return means;
}

SymmetricMatrix CellTable::within_sscp() const {
    SymmetricMatrix sum(design_.variables());
    for (const Moments& group : cells_)
        sum += group.sscp();
    return sum;
}

Moments CellTable::total() const {
    Moments all(design_.variables());
    for (const Moments& group : cells_)
        all.merge(group);
    return all;
}

bool CellTable::squares_in_range() const {
    // Both leave room for the contrasts that the sums go through.
    constexpr double LARGEST = 1e290;
    constexpr double SMALLEST = 1e-290;
    const Moments all = total();
    const SymmetricMatrix within = within_sscp();
    for (int v = 0; v < design_.variables(); ++v) {
        const double mean = all.means()[v];
        // The sum of squares about zero: the values 1 and 3 have mean 2 and 2 about it, and 2 + 2
        // * 4 = 10 = 1 + 9.
        const double about_zero = all.sscp()(v, v) + static_cast<double>(all.count()) * mean * mean;
        // Negating the comparison makes NaN fail as well. A within-cell sum of exactly 0 passes.
        if (!(about_zero <= LARGEST) || (within(v, v) > 0 && within(v, v) < SMALLEST)) return false;
    }
    return true;
}

std::vector<int> combinations_of_cells(const Design& design, FactorSet factors) {
    return project_combinations(design, design.between_factors(), factors);
}

std::vector<int> combinations_of_occasions(const Design& design, FactorSet factors) {
    return project_combinations(design, design.within_factors(), factors);
}

}  // namespace zem::anova
