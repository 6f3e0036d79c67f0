#pragma once

#include <optional>

#include "framework/output/graph/graph_record.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// What the graphs of the descriptive tables are drawn from. Each reads the data file again.
struct QuickGraphSource {
    const DiscrimSpec& spec;
    const Labels& labels;
    const GroupStatistics& data;
};

enum class Scatter {
    total,   ///< every case as it is
    pooled,  ///< the cases of the groups, each centred on the means of its group
};

/// Two independent variables, by their indexes. Empty after a break or a refusal.
std::optional<GraphRecord> dsc_quick_scatterplot(const QuickGraphSource& source, Scatter kind,
                                                 int x, int y);

/// One variable in one group or, without a group, in every case. Empty after a break or a refusal.
std::optional<GraphRecord> dsc_quick_histogram(const QuickGraphSource& source,
                                               std::optional<int> group, int variable);

}  // namespace zem::discriminant
