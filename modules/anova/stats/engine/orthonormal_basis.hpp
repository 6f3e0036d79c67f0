#pragma once

#include <vector>

namespace zem::anova {

/// Unit vectors at right angles to one another.
using OrthonormalBasis = std::vector<std::vector<double>>;

/// Gram-Schmidt: adds the part of v that the basis does not span, made of length 1. False, with the
/// basis unchanged, when that part keeps no more than the pivot tolerance of v's squared length.
bool extend_basis(OrthonormalBasis& basis, std::vector<double> v);

}  // namespace zem::anova
