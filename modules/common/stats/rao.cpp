/*
 * Converts Wilks' lambda to an F value with its degrees of freedom and tail probability.
 */
#include "modules/common/stats/rao.hpp"

#include <algorithm>
#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem {

std::optional<RaoF> rao_f(double wilks_lambda, int variables, int hypothesis_df, double error_df) {
    if (!(wilks_lambda > 0) || variables <= 0 || hypothesis_df <= 0) {
        return std::nullopt;
    }
    const double p = variables;
    const double q = hypothesis_df;
    const double denominator = p * p + q * q - 5;
    // The denominator is 0 for one variable with two hypothesis df, or the reverse: 1 + 4 - 5. The
    // numerator, 4 - 4, vanishes as well, so the quotient would be NaN.
    const double s = denominator == 0 ? 1 : std::sqrt((p * p * q * q - 4) / denominator);
    const double df1 = p * q;
    const double df2 = (error_df - (p - q + 1) / 2) * s - df1 / 2 + 1;

    // Rounding can leave lambda a hair above 1 where there is no effect at all.
    const double odds = std::max(0.0, std::expm1(-std::log(wilks_lambda) / s));
    // The odds equal (1 - lambda^(1/s)) / lambda^(1/s); expm1 keeps their digits when lambda is
    // close to 1.
    const double f = odds * df2 / df1;
    if (!(df2 > 0) || !std::isfinite(f)) {
        return std::nullopt;
    }
    return RaoF{.f = f, .df1 = df1, .df2 = df2, .p = dat_f_probability(f, df1, df2)};
}

}  // namespace zem
