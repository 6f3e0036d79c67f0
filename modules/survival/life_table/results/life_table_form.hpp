#pragma once

namespace zem::survival {

/// What differs between the programs that show life-table results.
struct LifeTableForm {
    int help_page;
    bool extend_axis = true;  ///< the time axis of the plots, by half a step
    bool label_negative_starts = false;
};

}  // namespace zem::survival
