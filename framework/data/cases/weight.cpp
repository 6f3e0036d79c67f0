/*
 * Holds the one weight setting, off at first, shared by reference.
 */
#include "framework/data/cases/weight.hpp"

namespace zem {

WeightSetting& dat_weight() {
    static WeightSetting setting;
    return setting;
}

}  // namespace zem
