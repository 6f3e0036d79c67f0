#pragma once

#include <optional>

namespace zem {

/// The z with P(Z <= z) = p (Beasley and Springer 1977, Applied Statistics algorithm AS 111).
/// Empty unless 0 < p < 1.
std::optional<double> srg_normal_quantile(double p);

}  // namespace zem
