#pragma once

#include <string>
#include <vector>

#include "modules/loglinear/stats/model.hpp"

namespace zem::loglinear {

/// The class codes of a model with commas between them, in lines of at most that many characters.
/// A model without classes is "Constant".
std::vector<std::string> class_code_lines(const Model& model, int width);

}  // namespace zem::loglinear
