/*
 * Converts group codes between their typed form and numbers. parse_code_text runs a CodeParser
 * once over the text, item by item from the left, and stops at the first refusal or at a "*"; the
 * codes read up to there stay in the result. The two text functions go the other way and write a
 * minus as "~", so the parser can read what they give.
 */
#include "modules/common/dialogs/code_text.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr std::string_view SECOND_DASH = " - after - ";
constexpr std::string_view DASH_WITHOUT_CODE = " - after -d";
constexpr std::string_view BAD_CHARACTER = " character ";
constexpr std::string_view TOO_LARGE = " TOO LARGE ";
constexpr std::string_view DUPLICATE = "dupl. codes";
constexpr std::string_view TOO_MANY = " TOO MANY  ";
constexpr std::string_view BAD_RANGE = "b<a IN: a-b";

// Blanks do not end a range, so "5 -7" reads as 5 to 7 and a negative code needs a sign of its
// own.
constexpr char MINUS = '~';

class CodeParser {
public:
    CodeParser(std::string_view text, CodeLimits limits) : text_(text), limits_(limits) {}

    ParsedCodes parse() && {
        while (next_ < text_.size() && !result_.error && !result_.wants_data_codes) {
            // Taken before the item is read, so the cursor lands on the start of the refused item:
            // on the 4 in "5-4".
            const auto start = static_cast<int>(next_);
            if (const Refusal message = take_item()) result_.error = {*message, start};
        }
        return std::move(result_);
    }

private:
    using Refusal = std::optional<std::string_view>;
    enum class After { start_or_range, code, dash };

    bool full() const { return std::ssize(result_.codes) >= limits_.most_groups; }

    Refusal take_item() {
        const char c = text_[next_];
        if (c != ' ' && full()) return TOO_MANY;
        if (is_digit(c)) return take_code();
        ++next_;
        switch (c) {
            case ' ':
                return std::nullopt;
            case MINUS:
                negative_ = !negative_;
                return std::nullopt;
            case '*':
                result_.wants_data_codes = true;
                return std::nullopt;
            case '-':
                return open_range();
            default:
                return BAD_CHARACTER;
        }
    }

    Refusal take_code() {
        std::int64_t size = 0;
        for (; next_ < text_.size() && is_digit(text_[next_]); ++next_) {
            size = 10 * size + (text_[next_] - '0');
            // Checked after each digit, so the size cannot overflow, however many digits are
            // typed.
            if (size > limits_.largest_code) return TOO_LARGE;
        }
        const auto code = static_cast<int>(std::exchange(negative_, false) ? -size : size);
        if (after_ == After::dash) return close_range(code);
        after_ = After::code;
        return add(code);
    }

    Refusal open_range() {
        if (after_ == After::dash) return SECOND_DASH;
        if (after_ == After::start_or_range) return DASH_WITHOUT_CODE;
        after_ = After::dash;
        return std::nullopt;
    }

    // A dash is accepted only after a code, so back() exists and is the start of the range: "5-7"
    // has 5 in the list and adds 6 and 7. An end equal to the start is refused as well.
    Refusal close_range(int last) {
        if (last <= result_.codes.back()) return BAD_RANGE;
        while (result_.codes.back() < last) {
            if (const Refusal message = add(result_.codes.back() + 1)) return message;
        }
        // A closed range cannot be extended: the second dash of "5-7-9" is refused.
        after_ = After::start_or_range;
        return std::nullopt;
    }

    Refusal add(int code) {
        if (std::ranges::find(result_.codes, code) != result_.codes.end()) return DUPLICATE;
        // take_item tests this only before an item, and one range can add many codes: with at most
        // 10 groups, "1-12" stops here after the code 10.
        if (full()) return TOO_MANY;
        result_.codes.push_back(code);
        return std::nullopt;
    }

    std::string_view text_;
    CodeLimits limits_;
    std::size_t next_ = 0;
    After after_ = After::start_or_range;
    bool negative_ = false;
    ParsedCodes result_;
};

std::string text_of(int code) {
    std::string text = std::to_string(code);
    if (code < 0) text.front() = MINUS;
    return text;
}

}  // namespace

ParsedCodes parse_code_text(std::string_view text, CodeLimits limits) {
    return CodeParser(text, limits).parse();
}

std::string code_list_text(std::span<const int> codes) {
    std::string text;
    for (const int code : codes) {
        if (!text.empty()) text += ' ';
        text += text_of(code);
    }
    return text;
}

std::string code_range_text(int first, int last) {
    return text_of(first) + '-' + text_of(last);
}

}  // namespace zem
