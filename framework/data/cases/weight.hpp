#pragma once

#include <cmath>

namespace zem {

struct WeightSetting {
    bool on = false;
    int variable = 1;
};

WeightSetting& dat_weight();

/// How many observations a case of that weight stands for: one below a weight of 2, else the
/// weight rounded up. The case reader has already taken a weight a few units of its last place
/// from a whole number as that whole number.
inline double dat_copies_of_weight(double weight) {
    return weight < 2 ? 1 : std::ceil(weight);
}

}  // namespace zem
