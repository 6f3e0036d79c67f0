#pragma once

#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"
#include "modules/discriminant/stats/canonical.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

enum class CanonicalScoreKind {
    /// Standardized coefficients times z-scores on the total standard deviations. The coefficients
    /// rest on the pooled ones, so these scores are not the canonical variables.
    standardized,
    /// The canonical variables: raw coefficients times the values, plus the constant.
    unstandardized,
};

/// Scores cases on the canonical roots of a model. A case at the total means scores 0.
class CanonicalScorer {
public:
    CanonicalScorer(const Model& model, std::span<const CanonicalRoot> roots,
                    CanonicalScoreKind kind);

    int roots() const { return weights_.rows(); }

    /// `values` are in the order of `Model::in_model`. Allocates nothing.
    double score(int root, std::span<const double> values) const;

private:
    std::vector<double> total_means_;
    Matrix weights_;  ///< a row per root, applied to the deviations from the total means
};

}  // namespace zem::discriminant
