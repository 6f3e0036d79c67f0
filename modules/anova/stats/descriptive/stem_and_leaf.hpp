#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zem::anova {

/// About 5 lines, or as many as stay below 50.
enum class StemLayout { compressed, spread };

/// Digits are cut off towards zero: with a stem unit of 1, -2.37 is the leaf 3 of the stem -2, and
/// -0.4 the leaf 4 of the stem -0.
struct StemLine {
    bool negative = false;
    std::int64_t stem = 0;  ///< without its sign
    std::string leaves;     ///< digits, in the order of ascending values
    std::int64_t count = 0;

    /// Whether the line holds the first case that completes 25, 50 or 75 percent of the cases.
    bool lower_quartile = false;
    bool median = false;
    bool upper_quartile = false;
};

struct StemAndLeaf {
    int exponent = 0;        ///< a stem counts in units of 10^exponent, a leaf in tenths of that
    int lines_per_stem = 1;  ///< 2 when the leaves 0-4 and 5-9 have a line each
    std::int64_t cases_per_leaf = 1;
    std::vector<StemLine> lines;  ///< ascending
};

/// The plot of one or more values, in any order, with at most `leaf_room` leaves in a line.
/// Empty when a stem would have more than 8 digits.
std::optional<StemAndLeaf> stem_and_leaf(std::span<const double> values, StemLayout layout,
                                         int leaf_room);

}  // namespace zem::anova
