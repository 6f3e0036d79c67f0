#pragma once

#include <cstdint>
#include <optional>

#include "modules/anova/stats/engine/variation.hpp"

namespace zem::anova {

/// The regression, within one source of variation, of its first variables on the others.
class CovariateFit {
public:
    /// Empty when a covariate is constant or a combination of the others.
    static std::optional<CovariateFit> of(const Variation& variation, int dependents);

    int dependents() const { return dependents_; }
    int covariates() const { return swept_.order() - dependents_; }

    /// What the covariates leave of the dependent variables, and what they account for.
    Variation residual() const;
    Variation explained() const;

    double weight(int covariate, int dependent) const {
        return swept_(dependents_ + covariate, dependent);
    }

    /// The variance of a weight over that of the residual.
    double weight_variance_factor(int covariate) const {
        return -swept_(dependents_ + covariate, dependents_ + covariate);
    }

    /// W^-1, with W the sums of squares and products of the covariates: the variances and
    /// covariances of the weights over that of the residual.
    SymmetricMatrix covariate_precision() const;

    // Sums of squares before the regression.
    double dependent_ss(int dependent) const { return unadjusted_.sscp(dependent, dependent); }
    double covariate_ss(int covariate) const {
        return unadjusted_.sscp(dependents_ + covariate, dependents_ + covariate);
    }

private:
    CovariateFit(const Variation& variation, int dependents)
        : unadjusted_(variation), swept_(variation.sscp), dependents_(dependents) {}

    Variation unadjusted_;
    SymmetricMatrix swept_;
    int dependents_;
};

/// What a larger source of variation has beyond a part of it; rounding leaves no negative square.
Variation excess(Variation whole, const Variation& part);

}  // namespace zem::anova
