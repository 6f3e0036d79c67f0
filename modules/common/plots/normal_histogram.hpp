#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/files/data_file.hpp"
#include "framework/output/graph/axis_scaling.hpp"
#include "framework/output/graph/graph_record.hpp"

namespace zem {

struct HistogramStyle {
    const Variable* labels_from = nullptr;  ///< its text values label the bars of whole numbers
    PossibleValues possible;                ///< of the values, which the axis of classes keeps to
};

/// Frequencies under the normal curve of the same mean and variance. Whole numbers that span at
/// most 18 get one bar for each value, centred on it; other data 12 to 20 classes of a round width,
/// more of them for more values. Empty for fewer than three finite values.
std::optional<GraphRecord> srg_histogram_with_normal_curve(const std::array<std::string, 3>& titles,
                                                           std::vector<double> values,
                                                           const HistogramStyle& style = {});

}  // namespace zem
