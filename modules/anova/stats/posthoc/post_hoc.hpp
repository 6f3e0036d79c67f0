#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem::anova {

inline constexpr int MAX_POST_HOC_MEANS = 50;

/// The significance levels for which critical ranges are offered.
inline constexpr double DEFAULT_RANGE_ALPHA = 0.05;
inline constexpr double LOWEST_RANGE_ALPHA = 0.01;
inline constexpr double HIGHEST_RANGE_ALPHA = 0.10;

enum class PostHocMethod { lsd, newman_keuls, duncan, scheffe, tukey, tukey_unequal_n };

/// Whether the method ranks the means and has a critical range for each step between ranks.
constexpr bool is_multiple_range_test(PostHocMethod method) {
    return method == PostHocMethod::newman_keuls || method == PostHocMethod::duncan;
}

struct ComparedMean {
    double mean = 0;
    std::int64_t count = 0;  ///< observations behind it; with none it takes no part in any test
    /// Of the covariates, behind an adjusted mean; empty for a plain one.
    std::vector<double> covariate_means;
    // In an effect of between and within factors: the number of the mean's level combination of
    // its between factors and of its within factors, and the cases behind it, each counted once.
    int group = 0;
    int occasion = 0;
    std::int64_t cases = 0;
    /// Of an average of cell means with unequal counts: the count of a single mean with its
    /// variance, `MeansRow::effective_observations`. 0 for a plain mean, which has `count`.
    double effective_count = 0;
};

/// The variance of the mean of one case at a level combination of the within factors.
struct CaseError {
    double mean_square = 0;
    double df = 0;
};

/// The error term of the overall test of the effect.
struct PostHocError {
    double mean_square = 0;
    double df = 0;
    /// W^-1 of `CovariateFit::covariate_precision`, which adjusted means call for; order 0 else.
    SymmetricMatrix covariate_precision;
    /// In an effect of between and within factors, one for each combination of its within levels:
    /// two means of different groups are different cases. Empty for any other effect.
    std::vector<CaseError> between_groups;
};

struct PostHocTable {
    /// Row and column i stand for the mean `order[i]`. A multiple range test has the means
    /// ascending, those without cases last; the other tests keep the order given.
    std::vector<int> order;

    /// Symmetric. Empty on the diagonal and where the p-level cannot be computed.
    std::vector<std::vector<std::optional<double>>> p;
};

/// The p-level of every pair of means, each from the variance of that pair's difference:
/// MSE (1/n_a + 1/n_b + d' W^-1 d), n the effective counts and d the difference of the covariate
/// means. Means of different
/// groups in an effect of between and within factors are compared on the variation between cases:
/// MS (1/n_a + 1/n_b) at one level combination of the within factors, MS_a/n_a + MS_b/n_b at two.
PostHocTable mnv_compute_post_hoc_probabilities(PostHocMethod method,
                                                std::span<const ComparedMean> means,
                                                const PostHocError& error);

/// The critical ranges of a multiple range test, from the error of the effect's test and the
/// average variance of a difference over all pairs, which is 2 MSE over the harmonic mean of the
/// effective counts for plain means. Element i is the range of i + 2 means. Duncan's are empty once
/// (1 - alpha)^(i + 1) is below .90.
std::vector<std::optional<double>> mnv_critical_ranges(PostHocMethod method,
                                                       std::span<const ComparedMean> means,
                                                       const PostHocError& error, double alpha);

}  // namespace zem::anova
