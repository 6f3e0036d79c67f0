#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/analyses/effect_means.hpp"
#include "modules/anova/stats/engine/test_matrices.hpp"
#include "modules/anova/stats/posthoc/post_hoc.hpp"

namespace zem::anova {

/// The means of one dependent variable in an effect, with the error that they are compared on.
struct PostHocProblem {
    std::string variable;
    std::string effect_name;
    std::string level_heading;
    std::vector<std::string> labels;  ///< one for each mean
    std::vector<ComparedMean> means;
    PostHocError error;
};

PostHocProblem post_hoc_problem(const Analysis& analysis, const Effect& effect,
                                const TestMatrices& test, const MeansTable& means, int measure);

/// The p-level of every pair. A mean keeps its number, as in "{2}", wherever it is ranked.
ResultsSheetCall probability_table(const PostHocProblem& problem, PostHocMethod method);

ResultsSheetCall critical_range_table(const PostHocProblem& problem, PostHocMethod method,
                                      double alpha);

}  // namespace zem::anova
