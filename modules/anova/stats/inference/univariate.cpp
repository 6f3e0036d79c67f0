/*
 * Turns the diagonals of the hypothesis and error SSCP matrices into F tests. Both public table
 * functions go through grouped_tests and differ in how many groups they ask for and in whether the
 * variables are first carried back to the form in which they were entered.
 */
#include "modules/anova/stats/inference/univariate.hpp"

#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem::anova {
namespace {

/// One test for each of `groups` interleaved groups of variables.
std::vector<FTest> grouped_tests(const TestMatrices& test, int groups) {
    std::vector<FTest> tests;
    for (int group = 0; group < groups; ++group) {
        SumOfSquares effect;
        SumOfSquares error;
        // Only diagonal elements count. With 6 variables and 2 groups, group 1 adds up variables
        // 1, 3 and 5, and a hypothesis of 2 df becomes an effect of 6 df.
        for (int v = group; v < test.variables(); v += groups) {
            effect.ss += test.hypothesis.sscp(v, v);
            effect.df += test.hypothesis.df;
            error.ss += test.error.sscp(v, v);
            error.df += test.error.df;
        }
        tests.push_back(f_test(effect, error));
    }
    return tests;
}

}  // namespace

FTest f_test(SumOfSquares effect, SumOfSquares error) {
    FTest test{effect, error};
    // The negated comparison also turns away a mean square that is not a number. An error without
    // df has mean square 0 and stops here too.
    if (effect.df <= 0 || !(error.mean_square() > 0)) return test;
    const double f = effect.mean_square() / error.mean_square();
    // A tiny error mean square can make the quotient overflow.
    if (!std::isfinite(f)) return test;
    test.f = f;
    test.p = dat_f_probability(f, static_cast<double>(effect.df), static_cast<double>(error.df));
    return test;
}

std::vector<FTest> univariate_tests(const TestMatrices& test) {
    if (test.as_entered.rows() == 0) return grouped_tests(test, test.variables());
    TestMatrices entered = test;
    // Both matrices take the same transformation, so that effect and error stay on one scale.
    entered.hypothesis.sscp = congruence(test.as_entered, test.hypothesis.sscp);
    entered.error.sscp = congruence(test.as_entered, test.error.sscp);
    entered.as_entered = Matrix();
    return grouped_tests(entered, test.variables());
}

std::vector<FTest> averaged_tests(const TestMatrices& test) {
    // Element i of the result belongs to measure i, because the variables are interleaved by
    // measure.
    return grouped_tests(test, test.measures());
}

}  // namespace zem::anova
