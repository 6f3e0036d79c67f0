#pragma once

#include <optional>

#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/stats/classification_matrix.hpp"
#include "modules/discriminant/stats/classifier.hpp"

namespace zem::discriminant {

/// Counts the cases that belong to a group by the group predicted for them. Empty after a break.
std::optional<ClassificationMatrix> dsc_classify_cases(ObservationReader reader,
                                                       const Classifier& classifier, int groups);

}  // namespace zem::discriminant
