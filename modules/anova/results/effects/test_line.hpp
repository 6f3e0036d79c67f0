#pragma once

#include <string>

#include "modules/anova/stats/inference/multivariate.hpp"
#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {

/// Wilks' lambda, Pillai's trace and their F show at least so many significant digits in a table.
inline constexpr int MULTIVARIATE_DIGITS = 4;

/// A whole number of degrees of freedom; "inf" from ten million on.
std::string df_text(double df);

/// "F(   2,    48)=    8.50; p<.0007", for the listing.
std::string f_line(const FTest& test);

/// "Rao R (  15,    50)=   13.09; p<.0000". Empty when there is no such approximation.
std::string mnv_write_rao_line(const MultivariateTests& tests);

/// Such a line without its padding, for a title: of the averaged test, or of Rao's R with several
/// measures. Empty when that cannot be computed.
std::string short_test_line(const TestMatrices& test);

}  // namespace zem::anova
