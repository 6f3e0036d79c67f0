#pragma once

#include "modules/anova/settings.hpp"
#include "modules/anova/stats/design/cell_table.hpp"

namespace zem::anova {

/// What every results screen works from.
struct Analysis {
    const AnovaSelection& selection;
    const CellTable& table;
    ResultsSettings& settings;

    const Design& design() const { return table.design(); }
    const OutputOptions& options() const { return settings.options; }
};

}  // namespace zem::anova
