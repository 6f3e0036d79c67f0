#include "framework/data/selection/condition.hpp"

#include <cassert>

#include "framework/console/session/session_state.hpp"

namespace zem {
namespace {

/// Two operands and the operator.
constexpr std::size_t RELATION_TOKENS = 3;

/// Truth values, one to a bit, with the top in the lowest. A relation and the operator that joins
/// it to another take four tokens, so no condition fills it.
using TruthStack = std::uint64_t;
static_assert(CONDITION_LENGTH / (RELATION_TOKENS + 1) < 64);

bool compare(int relation, double left, double right) {
    switch (relation) {
        case token_equal:
            return left == right;
        case token_less:
            return left < right;
        case token_greater:
            return left > right;
        case token_not_equal:
            return left != right;
        case token_less_or_equal:
            return left <= right;
        default:
            return left >= right;
    }
}

/// The operands of a relation and whether it holds on one case.
class Relation {
public:
    Relation(const CompiledCondition& condition, const std::int16_t* tokens,
             std::span<const double> values, std::span<const Variable> variables)
        : condition_(condition), tokens_(tokens), values_(values), variables_(variables) {}

    /// A missing value satisfies no relation, unless the other operand is the variable's own
    /// missing-data code and the relation asks for equality or its opposite: that is how missing
    /// cases are picked out.
    bool holds() const {
        const int relation = tokens_[2];
        const bool missing = is_missing(tokens_[0]) || is_missing(tokens_[1]);
        const bool picks_missing = (relation == token_equal || relation == token_not_equal) &&
                                   (names_missing_code(tokens_[0], tokens_[1]) ||
                                    names_missing_code(tokens_[1], tokens_[0]));
        if (missing && !picks_missing) return false;
        return compare(relation, value(tokens_[0]), value(tokens_[1]));
    }

private:
    static bool is_variable(int token) { return token >= 1 && token < FIRST_CONSTANT_TOKEN; }

    double value(int token) const {
        if (token >= FIRST_CONSTANT_TOKEN)
            return condition_.constants[token - FIRST_CONSTANT_TOKEN];
        assert(token < std::ssize(values_));
        return values_[token];
    }

    const Variable& variable(int token) const {
        assert(token <= std::ssize(variables_));
        return variables_[token - 1];
    }

    bool is_missing(int token) const {
        return is_variable(token) && variable(token).is_missing(values_[token]);
    }

    /// As typed: a constant that only its rounding put on the code does not name it.
    bool names_missing_code(int variable_token, int constant_token) const {
        if (!is_variable(variable_token) || constant_token < FIRST_CONSTANT_TOKEN) return false;
        const auto index = static_cast<std::size_t>(constant_token - FIRST_CONSTANT_TOKEN);
        const std::vector<double>& typed = condition_.typed_constants;
        const double constant = index < typed.size() ? typed[index] : condition_.constants[index];
        return constant == variable(variable_token).missing_code;
    }

    const CompiledCondition& condition_;
    const std::int16_t* tokens_;
    std::span<const double> values_;
    std::span<const Variable> variables_;
};

}  // namespace

SelectionCondition& dat_selection() {
    static SelectionCondition condition;
    return condition;
}

bool dat_selection_active() {
    return con_session().selection_state == SelectionState::on &&
           !dat_selection().compiled.postfix.empty();
}

bool dat_is_well_formed(const CompiledCondition& condition, int variable_count) {
    const auto exists = [&](int token) {
        return token >= FIRST_CONSTANT_TOKEN
                   ? token - FIRST_CONSTANT_TOKEN < std::ssize(condition.constants)
                   : token >= 0 && token <= variable_count;
    };
    std::span<const std::int16_t> rest = condition.postfix;
    if (rest.size() > CONDITION_LENGTH) return false;
    int depth = 0;
    while (!rest.empty()) {
        if (rest.size() >= RELATION_TOKENS && exists(rest[0]) && exists(rest[1]) &&
            is_relation_token(rest[2])) {
            ++depth;
            rest = rest.subspan(RELATION_TOKENS);
            continue;
        }
        if (rest[0] == token_and || rest[0] == token_or) {
            --depth;
        } else if (rest[0] != token_not) {
            return false;
        }
        if (depth < 1) return false;
        rest = rest.subspan(1);
    }
    return depth == 1;
}

bool dat_test_case_condition(const CompiledCondition& condition, std::span<const double> values,
                             std::span<const Variable> variables) {
    TruthStack stack = 0;
    for (auto token = condition.postfix.begin(); token != condition.postfix.end();) {
        if (is_operand_token(*token)) {
            const Relation relation(condition, &*token, values, variables);
            stack = stack << 1 | TruthStack{relation.holds()};
            token += RELATION_TOKENS;
            continue;
        }
        const TruthStack top = stack & 1;
        switch (*token++) {
            case token_not:
                stack ^= 1;
                break;
            case token_and:
                stack = (stack >> 1) & (~TruthStack{1} | top);
                break;
            default:
                stack = (stack >> 1) | top;
                break;
        }
    }
    return (stack & 1) != 0;
}

}  // namespace zem
