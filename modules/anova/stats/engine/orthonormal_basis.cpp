/*
 * Orthogonalises a vector against a basis and appends it when enough of its length remains.
 */
#include "modules/anova/stats/engine/orthonormal_basis.hpp"

#include <cmath>
#include <utility>

#include "modules/anova/stats/engine/tolerances.hpp"
#include "modules/common/algebra/matrix.hpp"

namespace zem::anova {

bool extend_basis(OrthonormalBasis& basis, std::vector<double> v) {
    const double before = dot(v, v);
    // Twice, so that what is left is orthogonal to working precision.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::vector<double>& unit : basis) {
            const double projection = dot(v, unit);
            for (std::size_t i = 0; i < v.size(); ++i)
                v[i] -= projection * unit[i];
        }
    }
    const double after = dot(v, v);
    // The negated comparison also refuses NaN, and a zero vector fails because 0 > 0 is false. The
    // bound is relative to the incoming length, so rescaling v does not change the answer.
    if (!(after > PIVOT_TOLERANCE * before)) return false;
    for (double& x : v)
        x /= std::sqrt(after);
    basis.push_back(std::move(v));
    return true;
}

}  // namespace zem::anova
