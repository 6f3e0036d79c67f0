/*
 * Reads one typed list of variable numbers and checks it against the file, the most it may hold
 * and the other list. parse_list_text hands the text to a ListParser, which goes item by item and
 * stops at the first refusal, keeping the variables read so far. For a "*" it first writes out the
 * free variables as ranges and parses that text instead, so the text and the list agree.
 */
#include "modules/common/dialogs/list_text.hpp"

#include <algorithm>
#include <utility>

#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr std::string_view NOT_A_VARIABLE = " This is not a valid variable  ";
constexpr std::string_view SELECTED_TWICE = "   Variable selected twice    ";
constexpr std::string_view DUPLICATE_IN_FIRST = " Duplicate variables in list 1";
constexpr std::string_view DUPLICATE_IN_SECOND = " Duplicate variables in list 2";
constexpr std::string_view BAD_CHARACTER = "  Only numbers are allowed    ";
constexpr std::string_view ZERO = "  0 is not a valid variable   ";
constexpr std::string_view UNEXPECTED_DASH = " Dash (-) not allowed here    ";
constexpr std::string_view BAD_RANGE = " Invalid specification of list";
constexpr std::string_view TOO_MANY = "      Too many variables      ";

using Refusal = std::optional<std::string_view>;

bool contains(std::span<const int> list, int variable) {
    return std::ranges::find(list, variable) != list.end();
}

// Tells why a variable cannot join the list, or gives nothing when it can. There is no test for
// numbers below 1: take_number refuses 0, and a range goes upwards from a variable already
// accepted.
Refusal srg_check_variable_choice(int variable, std::span<const int> list, const ListRules& rules) {
    if (variable > rules.variable_count) return NOT_A_VARIABLE;
    if (contains(list, variable)) return SELECTED_TWICE;
    if (!contains(rules.other_list, variable)) return std::nullopt;
    return rules.list == WhichList::first ? DUPLICATE_IN_FIRST : DUPLICATE_IN_SECOND;
}

class ListParser {
public:
    ListParser(std::string_view text, const ListRules& rules) : text_(text), rules_(rules) {}

    ParsedList parse() && {
        while (next_ < text_.size() && !result_.error) {
            const auto start = static_cast<int>(next_);
            if (const Refusal message = take_item()) result_.error = {*message, start};
        }
        return std::move(result_);
    }

private:
    enum class After { start_or_range, number, dash };

    bool full() const { return std::ssize(result_.variables) >= rules_.maximum_count; }

    Refusal take_item() {
        const char c = text_[next_];
        if (c != ' ' && full()) return TOO_MANY;
        if (is_digit(c)) return take_number();
        ++next_;
        if (c == ' ') return std::nullopt;
        if (c == '*') return take_all();
        if (c != '-') return BAD_CHARACTER;
        if (after_ != After::number) return UNEXPECTED_DASH;
        after_ = After::dash;
        return std::nullopt;
    }

    /// "*" takes what is still free, and warns of nothing: it named no variable.
    Refusal take_all() {
        // Reached only when the ranges for the "*" are too long for the field and the typed text
        // is read as it stands. In "3 *" the 3 keeps its place and the rest follow in ascending
        // order.
        for (int variable = 1; variable <= rules_.variable_count && !full(); ++variable) {
            if (!is_taken(variable)) result_.variables.push_back(variable);
        }
        after_ = After::start_or_range;
        return std::nullopt;
    }

    Refusal take_number() {
        // Every number beyond the file stands as the first such, so no length of digits wraps.
        const int beyond_file = rules_.variable_count + 1;
        int number = 0;
        for (; next_ < text_.size() && is_digit(text_[next_]); ++next_) {
            // In a file of 20 variables, "350" goes 3, 21, 21 and is then refused as not in the
            // file.
            number = std::min(10 * number + (text_[next_] - '0'), beyond_file);
            // Tested at each digit, so a leading zero is refused too: "05" stops at its 0.
            if (number == 0) return ZERO;
        }
        if (after_ == After::dash) return close_range(number);
        after_ = After::number;
        return add(number);
    }

    Refusal close_range(int last) {
        // Kept aside because add() changes back() while the range is filled. The dash was accepted
        // only after a number, so the list is not empty.
        const int first = result_.variables.back();
        if (last <= first) return BAD_RANGE;
        for (int variable = first + 1; variable < last; ++variable) {
            // Only the inner members may be passed over; the end was typed and must be free
            // itself. With 4 and 6 in the other list, "3-6" skips 4, adds 5 and is refused at 6.
            if (passes_over(variable)) continue;
            if (const Refusal message = add(variable)) return message;
        }
        after_ = After::start_or_range;
        return add(last);
    }

    bool is_taken(int variable) const {
        return contains(rules_.other_list, variable) || contains(result_.variables, variable);
    }

    /// Whether a member inside a range is in one of the lists already; one in the other list is
    /// worth a warning.
    bool passes_over(int variable) {
        // A member already in this list is skipped without a warning: "4 3-5" gives 4 3 5.
        result_.duplicates_ignored |= contains(rules_.other_list, variable);
        return is_taken(variable);
    }

    Refusal add(int variable) {
        const Refusal message = srg_check_variable_choice(variable, result_.variables, rules_);
        if (message) return message;
        // A range can fill the list midway, after the test in take_item has passed.
        if (full()) return TOO_MANY;
        result_.variables.push_back(variable);
        return std::nullopt;
    }

    std::string_view text_;
    const ListRules& rules_;
    std::size_t next_ = 0;
    After after_ = After::start_or_range;
    ParsedList result_;
};

/// Every variable that the other list leaves, up to the most the list takes, as ranges.
std::string all_free_variables(const ListRules& rules) {
    std::string text;
    int taken = 0;
    // False past the end of the file as well, which ends the last run.
    const auto is_free = [&](int variable) {
        return variable <= rules.variable_count && !contains(rules.other_list, variable);
    };
    for (int first = 1; first <= rules.variable_count && taken < rules.maximum_count; ++first) {
        if (!is_free(first)) continue;
        int last = first;
        // The run also ends when the list would be full. With 10 variables, 4 in the other list
        // and a maximum of 6, the first run takes 3, the second stops after 5, 6 and 7, and the
        // text is "1-3 5-7".
        while (is_free(last + 1) && taken + (last - first + 1) < rules.maximum_count)
            ++last;
        taken += last - first + 1;
        text += (text.empty() ? "" : " ") + std::to_string(first);
        if (last > first) text += "-" + std::to_string(last);
        first = last;
    }
    return text;
}

}  // namespace

ParsedList parse_list_text(std::string_view text, const ListRules& rules) {
    if (text.find('*') == std::string_view::npos) return ListParser(text, rules).parse();
    // Everything typed beside the "*" is dropped here, not only the "*" itself.
    std::string all = all_free_variables(rules);
    if (all.size() > rules.longest_text) return ListParser(text, rules).parse();
    ParsedList parsed = ListParser(all, rules).parse();
    // Tells the caller to put this text into the field. The variables do not refer to it, so it
    // can be moved after the parse.
    parsed.text = std::move(all);
    return parsed;
}

}  // namespace zem
