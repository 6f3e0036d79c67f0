#include "modules/survival_regression/stats/normal_hazard.hpp"

#include <cmath>
#include <numbers>

#include "framework/data/math/probability.hpp"

namespace zem::regression {
namespace {

/// From here on the continued fraction is exact to double precision within its terms.
constexpr double FAR_TAIL = 4;
constexpr int FRACTION_TERMS = 40;

double log_density(double z) {
    return -(z * z + std::log(2 * std::numbers::pi)) / 2;
}

/// Laplace's z + 1 / (z + 2 / (z + 3 / ...)).
double far_tail_hazard(double z) {
    double fraction = z;
    for (int k = FRACTION_TERMS; k > 0; --k) {
        fraction = z + k / fraction;
    }
    return fraction;
}

}  // namespace

double srg_inverse_mills_ratio(double z) {
    if (z >= FAR_TAIL) return far_tail_hazard(z);
    return std::exp(log_density(z)) / dat_normal_tail(z, Tail::upper);
}

double log_normal_upper_tail(double z) {
    if (z >= FAR_TAIL) return log_density(z) - std::log(far_tail_hazard(z));
    return std::log(dat_normal_tail(z, Tail::upper));
}

}  // namespace zem::regression
