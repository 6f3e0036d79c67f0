#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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
};

/// The error term of the overall test of the effect.
struct PostHocError {
    double mean_square = 0;
    double df = 0;
};

struct PostHocTable {
    /// Row and column i stand for the mean `order[i]`. A multiple range test has the means
    /// ascending, those without cases last; the other tests keep the order given.
    std::vector<int> order;

    /// Symmetric. Empty on the diagonal and where the p-level cannot be computed.
    std::vector<std::vector<std::optional<double>>> p;
};

/// The p-level of every pair of means, each from the counts of that pair.
PostHocTable mnv_compute_post_hoc_probabilities(PostHocMethod method,
                                                std::span<const ComparedMean> means,
                                                const PostHocError& error);

/// The critical ranges of a multiple range test, from the harmonic mean of the counts. Element i is
/// the range of i + 2 means. Duncan's are empty once (1 - alpha)^(i + 1) is below .90.
std::vector<std::optional<double>> mnv_critical_ranges(PostHocMethod method,
                                                       std::span<const ComparedMean> means,
                                                       const PostHocError& error, double alpha);

}  // namespace zem::anova
