#pragma once

namespace zem {

struct WeightSetting {
    bool on = false;
    int variable = 1;
};

WeightSetting& dat_weight();

}  // namespace zem
