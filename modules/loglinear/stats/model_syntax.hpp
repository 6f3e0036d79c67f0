#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "modules/loglinear/stats/model.hpp"

namespace zem::loglinear {

inline constexpr std::size_t MAX_FORMULA_LENGTH = 76;

/// Why a formula is refused.
struct FormulaError {
    std::string_view message;  ///< the 11 characters shown under the field
    std::size_t position;      ///< where the cursor goes: from 0, always inside the field
};

/// Reads a formula such as "123 134 15": each class is the numbers of its factors, from 1, and
/// blanks or commas separate classes. A class may lie within another but not equal it. The text
/// ends at a carriage return or after MAX_FORMULA_LENGTH characters; a blank one gives the
/// constant model.
std::variant<Model, FormulaError> parse_model_formula(std::string_view text, std::size_t factors);

/// The contents of the formula field.
struct ModelFormula {
    std::string text;
    std::size_t cursor = 0;  ///< from 0, always inside the field
};

/// The formula that offers a model for editing: its class codes between single blanks, with the
/// cursor behind them. Empty when the whole model does not fit into the field.
std::optional<ModelFormula> format_model_formula(const Model& model);

}  // namespace zem::loglinear
