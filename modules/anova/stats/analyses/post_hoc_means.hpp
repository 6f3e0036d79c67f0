#pragma once

#include <vector>

#include "modules/anova/stats/analyses/effect_means.hpp"
#include "modules/anova/stats/posthoc/post_hoc.hpp"

namespace zem::anova {

/// The means of one measure that the post-hoc tests of an effect compare, and their error.
struct PostHocMeans {
    std::vector<ComparedMean> means;  ///< one for each row of the means table
    PostHocError error;
};

/// From the effect's means, adjusted or not, and the test of the effect, whose error they share.
/// Where the covariates adjust that test, each pair also carries the error of the covariates'
/// slopes. In an effect of between and within factors without covariates, means of different
/// groups are compared on the variation of the cases about their cell means.
PostHocMeans post_hoc_means(const CellTable& table, const Effect& effect, const TestMatrices& test,
                            const MeansTable& means, int measure);

}  // namespace zem::anova
