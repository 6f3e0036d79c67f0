#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "modules/discriminant/stats/canonical_scores.hpp"

namespace zem::discriminant {

/// Standardized or unstandardized scores, in a box from that row. False after Esc.
bool dsc_ask_score_kind(CanonicalScoreKind& kind, int top_row);

/// One of the labels of the roots or the groups, by its index. The window moves up when it would
/// not fit below `top_row`. Empty after Esc.
std::optional<int> dsc_pick_label(std::span<const std::string> labels, int top_row,
                                  std::string_view title);

}  // namespace zem::discriminant
