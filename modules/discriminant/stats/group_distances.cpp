/*
 * Measures and tests the distance between the centroids of each pair of groups on the entered
 * variables. The inverse of W and the degrees of freedom are the same for all pairs, so they are
 * worked out once and passed to `between`.
 */
#include "modules/discriminant/stats/group_distances.hpp"

#include <algorithm>
#include <cassert>
#include <functional>

namespace zem::discriminant {
namespace {

GroupDistance between(const GroupStatistics& data, const SymmetricMatrix& inverse_within, int i,
                      int j, DegreesOfFreedom df) {
    std::vector<double> difference(data.variables());
    std::ranges::transform(data.group_means.row(i), data.group_means.row(j), difference.begin(),
                           std::minus{});
    // Rounding must not make the distance or F negative for centroids that nearly coincide.
    const double form = std::max(quadratic_form(inverse_within, difference), 0.0);
    const auto n_i = static_cast<double>(data.group_sizes[i]);
    const auto n_j = static_cast<double>(data.group_sizes[j]);
    // The N in D^2 cancels the N in the divisor of F, so the bare form is used. A form of 0.5 with
    // two groups of 10 and df (2, 17) gives 0.5 * 100 / 20 * 17 / 2 = 21.25.
    const FTest test =
        f_test(form * n_i * n_j / (n_i + n_j) * static_cast<double>(df.df2) / df.df1, df);
    return {.squared_distance = static_cast<double>(data.cases) * form, .f = test.f, .p = test.p};
}

}  // namespace

GroupDistances group_distances(const Model& model) {
    assert(model.size() > 0);
    const GroupStatistics data = model.entered_data();
    const SymmetricMatrix inverse_within = model.inverse_within();
    const DegreesOfFreedom df{.df1 = model.size(), .df2 = data.within_df() - model.size() + 1};

    GroupDistances distances{.df = df};
    distances.pairs.assign(data.groups(), std::vector<GroupDistance>(data.groups()));
    for (int i = 0; i < data.groups(); ++i) {
        for (int j = 0; j < i; ++j) {
            // The diagonal is never written, and keeps a distance of 0 with no F or p.
            distances.pairs[i][j] = distances.pairs[j][i] = between(data, inverse_within, i, j, df);
        }
    }
    return distances;
}

}  // namespace zem::discriminant
