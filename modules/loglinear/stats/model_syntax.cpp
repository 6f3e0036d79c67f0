/*
 * Reads a typed formula into a model and writes a model back as field text. The parser goes
 * through the characters once: a separator sends the open class to close_class(), anything else
 * goes to add_factor(), and the first refusal ends the parse with its message and position. Both
 * helpers change the open class in place, so each character is judged against what came before it.
 */
#include "modules/loglinear/stats/model_syntax.hpp"

#include <algorithm>

namespace zem::loglinear {
namespace {

// All the messages are padded with blanks to the 11 characters that FormulaError promises.
constexpr std::string_view NOT_A_DIGIT = " character ";
constexpr std::string_view FACTOR_TOO_LARGE = " TOO LARGE ";
constexpr std::string_view FACTOR_ZERO = " FACTOR 0  ";
constexpr std::string_view TOO_MANY_FACTORS = " TOO MANY  ";
constexpr std::string_view DUPLICATE = "DUPL.EFFECT";

/// The blanks between an offered formula and the cursor.
constexpr std::size_t CURSOR_GAP = 2;

using Refusal = std::optional<std::string_view>;

// A position can lie one past a full field: a duplicate found at the end of 76 characters has
// position 76 and is moved back to 75.
std::size_t inside_field(std::size_t position) {
    return std::min(position, MAX_FORMULA_LENGTH - 1);
}

Refusal add_factor(GeneratingClass& open_class, char character, std::size_t factors) {
    if (character < '0' || character > '9') {
        return NOT_A_DIGIT;
    }
    const auto number = static_cast<std::size_t>(character - '0');
    if (number > factors) {
        return FACTOR_TOO_LARGE;
    }
    if (number == 0) {
        return FACTOR_ZERO;
    }
    // Tested before the duplicate, so with 3 factors "1231" is refused as too many and "11" as a
    // duplicate.
    if (open_class.order() == factors) {
        return TOO_MANY_FACTORS;
    }
    if (open_class.contains(number - 1)) {
        return DUPLICATE;
    }
    open_class.add(number - 1);
    return std::nullopt;
}

Refusal close_class(GeneratingClass& open_class, Model& model) {
    if (std::ranges::find(model, open_class) != model.end()) {
        return DUPLICATE;
    }
    // Repeated separators and a blank formula arrive here with an empty class, which is skipped
    // and not stored.
    if (open_class.order() > 0) {
        model.push_back(open_class);
    }
    open_class = {};
    return std::nullopt;
}

}  // namespace

std::variant<Model, FormulaError> parse_model_formula(std::string_view text, std::size_t factors) {
    // Without a carriage return, find() gives npos and the minimum is the field length.
    text = text.substr(0, std::min(text.find('\r'), MAX_FORMULA_LENGTH));
    Model model;
    GeneratingClass open_class;
    // Runs one step past the text, where a blank is supplied, because only a separator closes a
    // class; "12 3" would otherwise lose its 3.
    for (std::size_t position = 0; position <= text.size(); ++position) {
        const char character = position < text.size() ? text[position] : ' ';
        const Refusal refusal = character == ' ' || character == ','
                                    ? close_class(open_class, model)
                                    : add_factor(open_class, character, factors);
        if (refusal) {
            return FormulaError{.message = *refusal, .position = inside_field(position)};
        }
    }
    return model;
}

std::optional<ModelFormula> format_model_formula(const Model& model) {
    if (model.empty()) {
        return ModelFormula{};
    }
    std::string text;
    for (const std::string& code : llm_class_codes(model)) {
        text += text.empty() ? code : ' ' + code;
    }
    if (text.size() > MAX_FORMULA_LENGTH) {
        return std::nullopt;
    }
    // A text of 10 characters puts the cursor at 12; a full one of 76 would give 78 and is held at
    // 75.
    return ModelFormula{.text = text, .cursor = inside_field(text.size() + CURSOR_GAP)};
}

}  // namespace zem::loglinear
