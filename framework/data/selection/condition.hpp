#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/data/files/data_file.hpp"

namespace zem {

inline constexpr int CONDITION_LINE_LENGTH = 76;
inline constexpr int CONDITION_LENGTH = 2 * CONDITION_LINE_LENGTH;

/// Tokens from 0 up are V0, V1, ...; those from here on are the constants.
inline constexpr int FIRST_CONSTANT_TOKEN = 1001;

/// The other tokens. The logical operators are in the order of their precedence.
enum ConditionToken : std::int16_t {
    token_equal = -1,
    token_less = -2,
    token_greater = -3,
    token_not_equal = -4,
    token_less_or_equal = -5,
    token_greater_or_equal = -6,
    token_not = -7,
    token_and = -8,
    token_or = -9,
    token_left_bracket = -10,
    token_right_bracket = -11,
    token_end = -99,
};

constexpr bool is_operand_token(int token) {
    return token >= 0;
}

constexpr bool is_relation_token(int token) {
    return token <= token_equal && token >= token_greater_or_equal;
}

/// A constant that the precision of the file changed: what was typed, and what it became.
struct RoundedConstant {
    std::string text;
    double value;
};

/// A condition in postfix order, as selection files hold it.
struct CompiledCondition {
    std::vector<double> constants;  ///< in the precision of the data file
    std::vector<std::int16_t> postfix;
    /// The constants as typed, where they are known: a constant that rounds onto a missing-data
    /// code still does not name it. Empty for a condition read from a selection file.
    std::vector<double> typed_constants;
    /// Constants with more digits than the file holds, to be told to the user.
    std::vector<RoundedConstant> rounded;
};

struct SelectionCondition {
    std::string text;
    bool include = false;  ///< "INCLUDE if" rather than "exclude IF"
    bool changed = false;  ///< typed in this session and not saved since
    CompiledCondition compiled;
};

/// The session's condition, in force or not.
SelectionCondition& dat_selection();

/// Whether the case reader applies the condition: selection is on and a condition is compiled.
bool dat_selection_active();

struct ConditionError {
    std::string message;
    int position;  ///< index into the text, for the cursor
};

/// Compiles and checks a condition over the variables and text values of a file.
std::variant<CompiledCondition, ConditionError> dat_compile_condition(std::string_view text,
                                                                      const DataDescription& data);

/// Whether a condition that did not come from the compiler can be evaluated on such cases.
bool dat_is_well_formed(const CompiledCondition& condition, int variable_count);

/// Whether the condition is true for the values V0, V1, ... of a case of a file with these
/// variables, V1 first.
bool dat_test_case_condition(const CompiledCondition& condition, std::span<const double> values,
                             std::span<const Variable> variables);

}  // namespace zem
