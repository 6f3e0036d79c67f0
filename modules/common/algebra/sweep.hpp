#pragma once

#include "modules/common/algebra/matrix.hpp"

namespace zem {

/// Sweeps on pivot k, with d = M(k, k): M(i, j) -= M(i, k) M(j, k) / d, M(i, k) /= d and
/// M(k, k) = -1 / d. Afterwards the swept block holds minus its inverse, its rows the regression
/// coefficients, and the rest the residual cross products.
/// Refuses, changing nothing, unless d is above 0 and at least `least_pivot`.
[[nodiscard]] bool dsc_sweep_in(SymmetricMatrix& m, int k, double least_pivot);

/// Undoes `dsc_sweep_in` on the same pivot.
void dsc_sweep_out(SymmetricMatrix& m, int k);

}  // namespace zem
