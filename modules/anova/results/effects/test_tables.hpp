#pragma once

#include <span>
#include <string>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/results/effects/test_heading.hpp"
#include "modules/anova/stats/inference/multivariate.hpp"
#include "modules/anova/stats/inference/sphericity.hpp"

namespace zem::anova {

/// The analysis-of-variance table of a single variable.
ResultsSheetCall anova_table(const FTest& test, const TestHeading& heading);

/// The same for the sums over the contrasts of a repeated-measures effect.
ResultsSheetCall averaged_test_table(const FTest& test, const TestHeading& heading);

/// One row for each test, all on the same df. `combinations`: of the dependent variables.
ResultsSheetCall univariate_tests_table(std::span<const FTest> tests,
                                        std::span<const std::string> names, bool combinations,
                                        const TestHeading& heading);

ResultsSheetCall multivariate_tests_table(const MultivariateTests& tests,
                                          const TestHeading& heading);

ResultsSheetCall sscp_table(std::string title, const SymmetricMatrix& sscp,
                            std::span<const std::string> names, const TestHeading& heading);

ResultsSheetCall sphericity_table(const SphericityTest& test, const TestHeading& heading);
ResultsSheetCall epsilons_table(const Epsilons& epsilons, const TestHeading& heading);
ResultsSheetCall adjusted_df_table(const FTest& test, const Epsilons& epsilons,
                                   const TestHeading& heading);

}  // namespace zem::anova
