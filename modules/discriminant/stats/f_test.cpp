/*
 * Attaches a p-level to an F, and converts a partial lambda into an F.
 */
#include "modules/discriminant/stats/f_test.hpp"

#include "framework/data/math/probability.hpp"

namespace zem::discriminant {

FTest f_test(double f, DegreesOfFreedom df) {
    return {.f = f, .df = df, .p = dat_f_probability(f, df.df1, static_cast<double>(df.df2))};
}

FTest partial_lambda_test(double partial_lambda, DegreesOfFreedom df) {
    // A lambda of 0.8 with df (2, 40) gives odds of 0.25 and F = 0.25 * 40 / 2 = 5.
    const double odds = (1.0 - partial_lambda) / partial_lambda;
    return f_test(odds * static_cast<double>(df.df2) / df.df1, df);
}

}  // namespace zem::discriminant
