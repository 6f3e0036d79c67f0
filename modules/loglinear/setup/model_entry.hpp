#pragma once

#include <cstddef>
#include <optional>

#include "modules/loglinear/stats/model_syntax.hpp"

namespace zem::loglinear {

/// Lets the user edit the formula, below the description of the table, until it is a model of that
/// many factors. Empty after Esc.
std::optional<Model> llm_parse_model(ModelFormula& formula, std::size_t factors);

}  // namespace zem::loglinear
