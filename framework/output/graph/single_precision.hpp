#pragma once

#include <optional>

#include "framework/output/graph/graph_record.hpp"

namespace zem {

/// The graph in a form that survives the single precision of the record. An axis whose values
/// would run together, such as dates from 19900101 to 19900131, is counted from a round origin
/// that its caption names. Empty when there is no point, or one too large to be stored.
std::optional<GraphRecord> out_fit_single_precision(GraphRecord graph);

}  // namespace zem
