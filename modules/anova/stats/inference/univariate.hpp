#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

/// One line of an analysis-of-variance table.
struct SumOfSquares {
    double ss = 0;
    std::int64_t df = 0;

    /// 0 without degrees of freedom.
    double mean_square() const { return df > 0 ? ss / static_cast<double>(df) : 0; }
};

struct FTest {
    SumOfSquares effect;
    SumOfSquares error;
    std::optional<double> f;  ///< empty unless the error mean square is above 0
    std::optional<double> p;
};

FTest f_test(SumOfSquares effect, SumOfSquares error);

/// One test for each transformed variable, as it was entered.
std::vector<FTest> univariate_tests(const TestMatrices& test);

/// One test for each measure, with sums of squares and df added up over its within contrasts. With
/// one measure this is the analysis-of-variance table, and with several contrasts the univariate
/// repeated-measures test. Post-hoc comparisons take their error from here.
std::vector<FTest> averaged_tests(const TestMatrices& test);

}  // namespace zem::anova
