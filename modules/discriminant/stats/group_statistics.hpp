#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem::discriminant {

/// All that the analysis needs to know of the cases. Throughout `stats/`, a variable is an index
/// into the list of independent variables and a group an index into the list of codes.
/// As `GroupMoments` makes it, every group has two or more cases and every variance is above 0.
struct GroupStatistics {
    std::vector<std::int64_t> group_sizes;  ///< n_k
    Matrix group_means;                     ///< a row per group, a column per variable
    Matrix group_std_dev;                   ///< likewise; divisor n_k - 1
    std::int64_t cases = 0;                 ///< N
    std::vector<double> total_means;
    std::vector<double> total_std_dev;  ///< divisor N - 1
    SymmetricMatrix within_sscp;        ///< W, pooled over the groups
    SymmetricMatrix between_sscp;       ///< B = sum of n_k (m_k - m)(m_k - m)'
    /// What filled a missing value in the data pass, over every case of the file; empty when cases
    /// with missing values were left out.
    std::vector<double> substitution_means;

    int groups() const { return group_means.rows(); }
    int variables() const { return group_means.columns(); }

    /// N - g.
    std::int64_t within_df() const { return cases - groups(); }

    /// n_k / N.
    double proportion(int group) const;

    /// T = W + B. As a sum it keeps the digits that raw cross products less N m m' would lose.
    SymmetricMatrix total_sscp() const { return within_sscp + between_sscp; }

    /// m_k - m.
    std::vector<double> centred_means(int group) const;
};

/// The statistics of the variables named, in that order.
GroupStatistics dsc_build_group_matrices(const GroupStatistics& all,
                                         std::span<const int> variables);

}  // namespace zem::discriminant
