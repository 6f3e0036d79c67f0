/*
 * Compiles the text of a case selection condition into postfix tokens and a list of constants, in
 * two passes that stop at their first error. Scanner turns the text into infix tokens, checks
 * variable numbers against the data description and replaces quoted texts by their codes. Checker
 * then reads those tokens up to the end token, checks their order and writes them out without
 * brackets. Errors come back as a Failure, empty on success, whose position is meant for the
 * cursor. For example, (V1=0 OR V2='Yes') AND V12=V1 becomes 1 1001 -1 2 1002 -1 -9 12 1 -1 -8.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "framework/console/text/text.hpp"
#include "framework/data/selection/condition.hpp"

namespace zem {
namespace {

constexpr std::string_view UNRECOGNIZABLE = "Unrecognizable value";
constexpr std::string_view CONSTANT_OUT_OF_RANGE = "Constant out of range";
constexpr std::string_view BAD_CONSTANT = "Bad constant symbol";
constexpr std::string_view BAD_VARIABLE = "Bad variable symbol";
constexpr std::string_view VARIABLE_OUT_OF_RANGE = "Variable number out of range";
constexpr std::string_view TOO_MANY_LEFT = "Too many left brackets";
constexpr std::string_view EXPRESSION_EXPECTED = "Logical expression expected";
constexpr std::string_view TOO_MANY_RIGHT = "Too many rigth brackets";
constexpr std::string_view OPERATOR_EXPECTED = "Logical operator or ) expected";
constexpr std::string_view RELATION_EXPECTED = "Relational operator expected";
constexpr std::string_view OPERAND_EXPECTED = "Variable or constant expected";

// Tested before the next digit is added, so an accepted number stays near 1e32 at most, well below
// the 3.4e38 where a 4-byte value overflows.
constexpr double LARGEST_BEFORE_DIGIT = 1e31;
// Counts the brackets open at one time, not those in the whole text: (V1=1) AND (V2=2) has a depth
// of 1.
constexpr int MAX_BRACKET_DEPTH = 10;
constexpr char QUOTE = '\'';

/// What the editor's bottom line holds in front of its own advice.
constexpr std::size_t MESSAGE_WIDTH = 44;

// The text is in capitals because it is matched against the capitalised condition.
struct Spelling {
    std::string_view text;
    ConditionToken token;
};

/// A spelling stands before those that it starts with.
constexpr Spelling OPERATORS[] = {
    {"<>", token_not_equal},
    {"><", token_not_equal},
    {"<=", token_less_or_equal},
    {">=", token_greater_or_equal},
    {"=", token_equal},
    {"<", token_less},
    {">", token_greater},
    {"#", token_not_equal},
    {"NOT", token_not},
    {"~", token_not},
    {"AND", token_and},
    {"&", token_and},
    {"OR", token_or},
    {"!", token_or},
    {"(", token_left_bracket},
    {")", token_right_bracket},
};

using Failure = std::optional<ConditionError>;

// The position is held to the last place of the field: an error behind a full text of 152
// characters would be at 152 and becomes 151.
ConditionError error_at(std::size_t position, std::string_view message) {
    return {std::string(message), std::min(static_cast<int>(position), CONDITION_LENGTH - 1)};
}

// A variable's token is its number; a constant's is 1001 plus its index in the constants.
struct InfixToken {
    std::int16_t token;
    std::size_t position;  ///< of its last character
};

/// Turns the text into tokens and constants.
class Scanner {
public:
    // Keeps a view of the caller's text and a reference to the data, so both have to outlive the
    // scanner. Blanks are trimmed at the end only, which leaves positions counting from the start
    // of what was typed.
    Scanner(std::string_view text, const DataDescription& data)
        : as_typed_(trim_end(text.substr(0, CONDITION_LENGTH))),
          text_(con_to_upper(as_typed_)),
          data_(data) {}

    Failure scan() {
        while (next_ < text_.size()) {
            if (text_[next_] == ' ') {
                ++next_;
            } else if (const Failure failure = scan_item()) {
                return failure;
            }
        }
        // Checker relies on this token to stop it at the end of the list.
        tokens_.push_back({token_end, next_});
        return std::nullopt;
    }

    const std::vector<InfixToken>& tokens() const { return tokens_; }
    const std::vector<double>& constants() const { return constants_; }
    const std::vector<double>& typed_constants() const { return typed_; }
    const std::vector<RoundedConstant>& rounded() const { return rounded_; }

private:
    /// A quoted text, whose code is known once its variable is.
    struct QuotedText {
        std::string text;
        std::size_t constant;
        std::size_t position;
    };

    // The first character decides. A leading point goes to scan_number although no number may
    // start with one, so that .5 is refused as a bad constant.
    Failure scan_item() {
        const char first = peek();
        if (first == QUOTE) return scan_quoted_text();
        if (is_digit(first) || first == '+' || first == '-' || first == '.') return scan_number();
        if (first == 'V') return scan_variable();
        return scan_operator();
    }

    Failure scan_quoted_text() {
        // An earlier text is still without its variable, and a second text cannot give it a code.
        if (waiting_) return error_at(next_, OPERAND_EXPECTED);
        const std::size_t start = next_ + 1;
        const std::size_t close = text_.find(QUOTE, start);
        // Without a closing quote, close is npos, the largest value there is, so this test catches
        // that case together with a text that is too long.
        if (close > start + SHORT_NAME_LENGTH) {
            return error_at(std::min(start + SHORT_NAME_LENGTH, text_.size()), UNRECOGNIZABLE);
        }
        if (close == start) return error_at(close, CONSTANT_OUT_OF_RANGE);

        const QuotedText quoted{std::string(as_typed_.substr(start, close - start)),
                                constants_.size(), close};
        // Has to be read before append_constant, whose token would hide the relational operator.
        const std::optional<int> partner = left_operand();
        next_ = close + 1;
        // The 0 reserves the constant's index until look_up writes the code there.
        append_constant(0, 0);
        // In 'Yes'=V2 the text comes first; scan_variable completes it on reading V2.
        if (!partner) {
            waiting_ = quoted;
            return std::nullopt;
        }
        if (*partner >= FIRST_CONSTANT_TOKEN) return error_at(close, OPERAND_EXPECTED);
        return look_up(quoted, *partner);
    }

    Failure scan_number() {
        const bool negative = peek() == '-';
        if (negative || peek() == '+') ++next_;
        if (!is_digit(peek())) return error_at(next_, BAD_CONSTANT);
        // The sign stays outside the digits: from_chars accepts no plus, and the minus is applied
        // to the finished value.
        const std::size_t start = next_;
        for (; is_digit(peek()); ++next_) {
            if (number_from(start) > LARGEST_BEFORE_DIGIT) {
                return error_at(next_, CONSTANT_OUT_OF_RANGE);
            }
        }
        if (peek() == '.') {
            ++next_;
            while (is_digit(peek()))
                ++next_;
        }
        // A text can be decoded only by a variable, so 'Yes'=3 is refused.
        if (waiting_ && follows_relation()) return error_at(next_ - 1, OPERAND_EXPECTED);

        const double typed = number_from(start);
        double value = typed;
        // Constants are compared in the precision of the file: V1=0.1 would miss a stored 4-byte
        // 0.1 if the constant kept its 8-byte value.
        if (data_.value_size == ValueSize::single_precision) {
            value = static_cast<float>(typed);
            // 0.1 is the 4-byte 0.1 that the file holds; 0.99999999999 has more digits than it.
            constexpr int SINGLE_DIGITS = 7;
            if (value != typed && significant_digits(start) > SINGLE_DIGITS) {
                rounded_.push_back({std::string(as_typed_.substr(start, next_ - start)),
                                    negative ? -value : value});
            }
        }
        append_constant(negative ? -value : value, negative ? -typed : typed);
        return std::nullopt;
    }

    Failure scan_variable() {
        ++next_;
        if (!is_digit(peek())) return error_at(next_, BAD_VARIABLE);
        int number = 0;
        for (; is_digit(peek()); ++next_) {
            number = 10 * number + (peek() - '0');
            // Checking after each digit also keeps a long row of digits from overflowing number.
            // V0, the case number, passes.
            if (number > std::ssize(data_.variables)) return error_at(next_, VARIABLE_OUT_OF_RANGE);
        }
        // Asked before append, which makes the variable itself the last token.
        const bool second_operand = follows_relation();
        append(number);
        if (!waiting_) return std::nullopt;
        if (!second_operand) return error_at(next_ - 1, RELATION_EXPECTED);
        // Emptying waiting_ lets a later relation have a text of its own.
        return look_up(*std::exchange(waiting_, std::nullopt), number);
    }

    // Takes the first spelling that matches in full and needs no blank after it: NOTV1=1 reads as
    // NOT V1=1. When none matches, the error goes behind the longest part that did, so ANX is
    // marked at the X.
    Failure scan_operator() {
        const std::string_view rest = std::string_view(text_).substr(next_);
        std::size_t longest_match = 0;
        for (const Spelling& spelling : OPERATORS) {
            const auto match = static_cast<std::size_t>(
                std::ranges::mismatch(rest, spelling.text).in1 - rest.begin());
            if (match == spelling.text.size()) {
                next_ += match;
                append(spelling.token);
                return std::nullopt;
            }
            longest_match = std::max(longest_match, match);
        }
        return error_at(next_ + longest_match, UNRECOGNIZABLE);
    }

    Failure look_up(const QuotedText& quoted, int variable) {
        // V0 has no entry in the variables, where V1 is at index 0, and so no text values.
        if (variable == 0) return error_at(next_ - 1, VARIABLE_OUT_OF_RANGE);
        const TypedTextValue match =
            dat_match_text_value(data_.variables[variable - 1], quoted.text);
        if (!match.alike.empty()) {
            return error_at(quoted.position,
                            dat_ambiguous_text_message(match.alike, MESSAGE_WIDTH));
        }
        if (!match.code) return error_at(quoted.position, UNRECOGNIZABLE);
        // Both lists get the code, so a text that stands for the variable's missing-data code
        // still picks out the missing cases.
        constants_[quoted.constant] = *match.code;
        typed_[quoted.constant] = *match.code;
        return std::nullopt;
    }

    // The null character is no digit, sign or point, so the loops over a number stop at the end of
    // the text.
    char peek() const { return next_ < text_.size() ? text_[next_] : '\0'; }

    /// The digits read since `start`, correctly rounded; 0 when there are none.
    double number_from(std::size_t start) const {
        double value = 0;
        std::from_chars(text_.data() + start, text_.data() + next_, value);
        return value;
    }

    bool follows_relation() const {
        return !tokens_.empty() && is_relation_token(tokens_.back().token);
    }

    /// The operand before the relational operator that was read last.
    std::optional<int> left_operand() const {
        if (!follows_relation() || tokens_.size() < 2) return std::nullopt;
        const int token = tokens_[tokens_.size() - 2].token;
        return is_operand_token(token) ? std::optional(token) : std::nullopt;
    }

    // Expects next_ to be past the item already, since the position recorded is that of its last
    // character.
    void append(int token) { tokens_.push_back({static_cast<std::int16_t>(token), next_ - 1}); }

    // The two lists grow together, so one index serves both. The token is made first, while the
    // size is still the index of the new constant.
    void append_constant(double value, double typed) {
        append(FIRST_CONSTANT_TOKEN + static_cast<int>(constants_.size()));
        constants_.push_back(value);
        typed_.push_back(typed);
    }

    /// Of the number from `start` to the scanner: its digits from the first that is not 0.
    int significant_digits(std::size_t start) const {
        // Zeros in front do not count but those at the end do: 0.0120 has 3 digits.
        const std::string_view number = std::string_view(text_).substr(start, next_ - start);
        const std::size_t first = number.find_first_of("123456789");
        if (first == std::string_view::npos) return 0;
        const std::string_view digits = number.substr(first);
        return static_cast<int>(std::ranges::count_if(digits, is_digit));
    }

    std::string_view as_typed_;  ///< where quoted texts are taken from, in their own case
    std::string text_;           ///< in capitals
    const DataDescription& data_;
    std::size_t next_ = 0;
    std::vector<InfixToken> tokens_;
    std::vector<double> constants_;
    std::vector<double> typed_;
    std::vector<RoundedConstant> rounded_;
    // If a text is still waiting at the end of the scan, its relation is incomplete and Checker
    // refuses it.
    std::optional<QuotedText> waiting_;
};

/// Checks the order of the tokens and writes them in postfix order, by recursive descent:
///
///     disjunction = conjunction {OR conjunction}
///     conjunction = factor {AND factor}
///     factor      = NOT factor | "(" disjunction ")" | operand relation operand
class Checker {
public:
    explicit Checker(std::span<const InfixToken> tokens) : rest_(tokens) {}

    // Whatever follows a complete condition is an error: V1=1) has a bracket too many, V1=1 V2=2
    // lacks an operator.
    Failure check() {
        if (const Failure failure = disjunction(0)) return failure;
        if (peek() == token_end) return std::nullopt;
        return error(peek() == token_right_bracket ? TOO_MANY_RIGHT : OPERATOR_EXPECTED);
    }

    const std::vector<std::int16_t>& postfix() const { return postfix_; }

private:
    // Each operator is written after its right side, so a OR b OR c becomes a b OR c OR. After a
    // failure the postfix is incomplete, and the caller does not read it.
    Failure disjunction(int depth) {
        Failure failure = conjunction(depth);
        while (!failure && accept(token_or)) {
            failure = conjunction(depth);
            postfix_.push_back(token_or);
        }
        return failure;
    }

    // Being called from within disjunction makes AND bind tighter: V1=1 OR V2=2 AND V3=3 joins the
    // last two first.
    Failure conjunction(int depth) {
        Failure failure = factor(depth);
        while (!failure && accept(token_and)) {
            failure = factor(depth);
            postfix_.push_back(token_and);
        }
        return failure;
    }

    // NOT takes only the next factor, so NOT V1=1 AND V2=2 negates the first relation alone.
    Failure factor(int depth) {
        if (accept(token_not)) {
            const Failure failure = factor(depth);
            postfix_.push_back(token_not);
            return failure;
        }
        if (peek() != token_left_bracket) return relation();
        // At depth 10 ten brackets are open, and the eleventh is refused.
        if (depth == MAX_BRACKET_DEPTH) return error(TOO_MANY_LEFT);
        take();
        if (const Failure failure = disjunction(depth + 1)) return failure;
        if (!accept(token_right_bracket)) return error(OPERATOR_EXPECTED);
        return std::nullopt;
    }

    Failure relation() {
        if (!is_operand_token(peek())) return error(EXPRESSION_EXPECTED);
        const std::int16_t left = take();
        if (!is_relation_token(peek())) return error(RELATION_EXPECTED);
        const std::int16_t comparison = take();
        if (!is_operand_token(peek())) return error(OPERAND_EXPECTED);
        // The left operand and the operator are already off the list, so take() gives the right
        // operand.
        postfix_.insert(postfix_.end(), {left, take(), comparison});
        return std::nullopt;
    }

    std::int16_t peek() const { return rest_.front().token; }

    std::int16_t take() {
        const std::int16_t token = peek();
        rest_ = rest_.subspan(1);
        return token;
    }

    bool accept(ConditionToken token) {
        if (peek() != token) return false;
        take();
        return true;
    }

    ConditionError error(std::string_view message) const {
        return error_at(rest_.front().position, message);
    }

    std::span<const InfixToken> rest_;  ///< never empty: the end token is not taken
    std::vector<std::int16_t> postfix_;
};

}  // namespace

// Scanning is finished before the order is checked, so a bad symbol late in the text is reported
// ahead of a misplaced token early in it. An empty text passes the scanner and fails in the
// checker, at position 0.
std::variant<CompiledCondition, ConditionError> dat_compile_condition(std::string_view text,
                                                                      const DataDescription& data) {
    Scanner scanner(text, data);
    if (const Failure failure = scanner.scan()) return *failure;
    // The checker holds a span of the scanner's tokens, so the scanner has to stay alive beside
    // it.
    Checker checker(scanner.tokens());
    if (const Failure failure = checker.check()) return *failure;
    return CompiledCondition{.constants = scanner.constants(),
                             .postfix = checker.postfix(),
                             .typed_constants = scanner.typed_constants(),
                             .rounded = scanner.rounded()};
}

}  // namespace zem
