/*
 * Computes canonical scores as weighted sums of deviations from the total means. The constructor
 * settles the kind of score by preparing one row of weights per root, so `score` uses the same
 * formula for both kinds.
 */
#include "modules/discriminant/stats/canonical_scores.hpp"

#include <cassert>

namespace zem::discriminant {

CanonicalScorer::CanonicalScorer(const Model& model, std::span<const CanonicalRoot> roots,
                                 CanonicalScoreKind kind)
    : weights_(static_cast<int>(roots.size()), model.size()) {
    const GroupStatistics data = model.entered_data();
    total_means_ = data.total_means;
    for (int j = 0; j < weights_.rows(); ++j) {
        for (int i = 0; i < weights_.columns(); ++i) {
            // Standardized coefficients apply to deviations in standard deviations, so that
            // division is built into the weight: a coefficient of 0.6 with a deviation of 2 gives
            // 0.3.
            weights_(j, i) = kind == CanonicalScoreKind::standardized
                                 ? roots[j].standardized_coefficients[i] / data.total_std_dev[i]
                                 : roots[j].raw_coefficients[i];
        }
    }
}

// The values must be in the model's order of entered variables. A case at the total means scores
// 0, so the root's constant is not added.
double CanonicalScorer::score(int root, std::span<const double> values) const {
    assert(values.size() == total_means_.size());
    const std::span<const double> weights = weights_.row(root);
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += weights[i] * (values[i] - total_means_[i]);
    }
    return sum;
}

}  // namespace zem::discriminant
