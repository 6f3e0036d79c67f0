#pragma once

#include <optional>

namespace zem {

/// The p-level of a chi-square for a cell of a sheet: zero below 5E-7. The probability is an
/// approximation that is good to about four decimals, but not to the digits that a sheet
/// would show of a smaller figure.
inline std::optional<double> shown_chi_square_p(std::optional<double> p) {
    constexpr double SMALLEST_SHOWN = 5e-7;
    return p && *p < SMALLEST_SHOWN ? 0.0 : p;
}

/// The p-level of an F for display. Beyond 32000 error df it is the approximation that stands in
/// for chi-square, and is shown like that one.
inline std::optional<double> shown_f_p(std::optional<double> p, double error_df) {
    constexpr double LARGEST_EXACT_DF = 32000;
    return error_df > LARGEST_EXACT_DF ? shown_chi_square_p(p) : p;
}

}  // namespace zem
