#pragma once

#include "modules/loglinear/data/loglin_table.hpp"

namespace zem::loglinear {

/// Asks of each empty cell whether it is a structural zero. Esc forgets the answers given; at the
/// limit, those given so far are kept.
StructuralZeros llm_define_structural_zeros(const LoglinTable& table);

}  // namespace zem::loglinear
