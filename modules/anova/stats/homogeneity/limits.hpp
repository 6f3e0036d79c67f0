#pragma once

#include <cstdint>

#include "modules/common/algebra/matrix.hpp"

// The largest problems that the tests of homogeneity accept.

namespace zem::anova {

inline constexpr int MAX_LEVENE_CELLS = 500;

constexpr bool univariate_homogeneity_fits(std::int64_t cells, int variables) {
    return cells * (variables + 1) <= 7500;
}

inline constexpr std::int64_t COVARIANCE_TEST_SPACE = 8500;

/// Asked before Box M and before the rank test.
constexpr bool covariance_matrix_fits(int variables) {
    return SymmetricMatrix::packed_size(variables) <= COVARIANCE_TEST_SPACE;
}

constexpr bool box_m_fits(std::int64_t cells, int variables) {
    const auto matrix = static_cast<std::int64_t>(SymmetricMatrix::packed_size(variables));
    return 2 * cells + 3 * matrix <= COVARIANCE_TEST_SPACE;
}

/// Whether the rank test has room for all values and for a matrix per cell.
constexpr bool mnv_check_box_m_space(std::int64_t cases, std::int64_t cells, int variables) {
    constexpr std::int64_t LARGEST_PART = 16384;
    const auto matrix = static_cast<std::int64_t>(SymmetricMatrix::packed_size(variables));
    return cases * variables <= LARGEST_PART && cells * matrix <= LARGEST_PART;
}

}  // namespace zem::anova
