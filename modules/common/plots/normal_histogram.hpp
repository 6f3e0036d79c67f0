#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/files/data_file.hpp"
#include "framework/output/graph/graph_record.hpp"

namespace zem {

/// The discriminant module draws its bars this many class widths further left.
inline constexpr double DISCRIMINANT_BAR_SHIFT = 0.4;

struct HistogramStyle {
    const Variable* labels_from = nullptr;  ///< its text values label the bars of whole numbers
    double bar_shift = 0;                   ///< to the left, in class widths
};

/// Frequencies under the normal curve of the same mean and variance. Whole numbers that span at
/// most 18 get one bar for each value, other data about 12 to 20 classes. Empty for fewer than
/// three finite values.
std::optional<GraphRecord> srg_histogram_with_normal_curve(const std::array<std::string, 3>& titles,
                                                           std::vector<double> values,
                                                           const HistogramStyle& style = {});

}  // namespace zem
