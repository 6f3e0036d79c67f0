#pragma once

namespace zem {

struct WeightSetting {
    bool on = false;
    int variable = 1;
};

WeightSetting& dat_weight();

/// A weight within a few units of the last place of a whole number is that whole number.
double dat_weight_near_whole(double weight);

/// The weight of a case as it counts observations. A weight within a few units of the last place
/// of a whole number is that whole number: the 7.000000000000001 that 0.07 x 100 gives stands for
/// 7, as it does once a 4-byte file holds it. The weight 1 of every case without weighting costs
/// no look.
inline double dat_counting_weight(double weight) {
    return weight == 1 ? weight : dat_weight_near_whole(weight);
}

}  // namespace zem
