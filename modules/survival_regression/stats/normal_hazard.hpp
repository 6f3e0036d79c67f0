#pragma once

namespace zem::regression {

/// The hazard of the standard normal distribution, phi(z) / (1 - Phi(z)), for any finite z.
double srg_inverse_mills_ratio(double z);

/// ln(1 - Phi(z)), also where the tail itself underflows.
double log_normal_upper_tail(double z);

}  // namespace zem::regression
