#pragma once

#include <optional>

namespace zem {

/// Rao's F approximation of Wilks' lambda; exact for one or two variables or hypothesis df.
struct RaoF {
    double f;
    double df1;
    double df2;               ///< as computed, mostly not a whole number
    std::optional<double> p;  ///< the exact F tail on those df
};

/// With p variables, q hypothesis df and m error df:
///   s = sqrt((p^2 q^2 - 4) / (p^2 + q^2 - 5)), or 1 when the denominator is 0,
///   df1 = p q, df2 = (m - (p - q + 1) / 2) s - p q / 2 + 1,
///   F = (1 - lambda^(1/s)) / lambda^(1/s) * df2 / df1.
/// Empty unless lambda, p, q and df2 are above 0.
std::optional<RaoF> rao_f(double wilks_lambda, int variables, int hypothesis_df, double error_df);

}  // namespace zem
