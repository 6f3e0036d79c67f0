#pragma once

#include <optional>

namespace zem {

/// Upper-tail p-level of F. The degrees of freedom are rounded to whole numbers. Empty when F is
/// negative or not a number, or when a df is below 1.
std::optional<double> dat_f_probability(double f, double df1, double df2);

/// Upper-tail p-level of chi-square, from the regularized incomplete gamma function. 1 when
/// df <= 0 or x < 0; not a number when x is not.
double dat_chi_square_p(double x, int df);

/// The regularized incomplete beta function I_x(a, b); 1 for x outside 0..1.
double dat_incomplete_beta(double a, double b, double x);

/// ln Gamma(x) for x > 0.
double dat_log_gamma(double x);

enum class Tail { lower, upper };

/// Tail area of the standard normal distribution.
double dat_normal_tail(double z, Tail tail);

}  // namespace zem
