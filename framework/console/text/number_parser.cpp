/*
 * Reads a number from the start of a text. Scanner moves forward over one class of characters at a
 * time, con_parse_number takes sign, whole part, fraction and exponent in that order, and value_of
 * converts the digits. The digits stay text until the exponent is known, so the result is rounded
 * once. The field readers use the integer syntax and turn an error into an empty result.
 */
#include "framework/console/text/number_parser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zem {
namespace {

// Below the largest double, so the infinity that value_of gives for an overflow fails the same
// comparison.
constexpr double LARGEST_REAL = 1.7e308;
constexpr double LARGEST_INTEGER = std::numeric_limits<std::int32_t>::max();
constexpr int LARGEST_SHORT_INTEGER = 32767;
// Holds for either sign: 1E-400 is refused, not read as 0.
constexpr int LARGEST_EXPONENT = 308;

constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
constexpr std::string_view DIGITS = "0123456789";

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t position() const { return position_; }
    bool at_end() const { return position_ == text_.size(); }

    bool at(std::string_view characters) const {
        return !at_end() && characters.find(text_[position_]) != std::string_view::npos;
    }

    bool take_one(std::string_view characters) {
        if (!at(characters)) return false;
        ++position_;
        return true;
    }

    std::string_view take_all(std::string_view characters) {
        const std::size_t start = position_;
        while (at(characters))
            ++position_;
        return text_.substr(start, position_ - start);
    }

    /// -1 behind a minus sign, else 1.
    int take_sign() {
        if (take_one("-")) return -1;
        take_one("+");
        return 1;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

/// The double nearest to whole.fraction x 10^exponent; infinite when it is too large.
double value_of(std::string_view whole, std::string_view fraction, int exponent) {
    const std::string digits = std::string(whole).append(fraction);
    const std::string text =
        digits + 'e' + std::to_string(exponent - static_cast<int>(fraction.size()));
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) {
        return value;
    }
    // Out of range can mean too large or too small, and the place of the first nonzero digit tells
    // which. For 12 with exponent 308, whole_digits is 2 and the sum 310 is above 0, so the result
    // is infinite. Digits that are all zero convert without an error and do not get here.
    const int whole_digits =
        static_cast<int>(whole.size()) - static_cast<int>(digits.find_first_not_of('0'));
    return whole_digits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0;
}

}  // namespace

ParsedNumber con_parse_number(std::string_view text, NumberSyntax syntax) {
    Scanner scanner(text);
    const auto failure = [&scanner](ParseError error) {
        return ParsedNumber{.error = error, .end = scanner.position()};
    };

    if (syntax.skip_blanks) scanner.take_all(WHITE_SPACE);
    if (scanner.at_end()) return failure(ParseError::no_number);
    if (!scanner.at(DIGITS) && !scanner.at("+-.")) return failure(ParseError::bad_character);

    const int sign = scanner.take_sign();
    // Blanks may stand between the sign and the digits: "- 5" is -5.
    scanner.take_all(" ");
    const std::string_view whole = scanner.take_all(DIGITS);
    const bool has_point = !syntax.integer && scanner.take_one(".");
    const std::string_view fraction = has_point ? scanner.take_all(DIGITS) : "";
    if (whole.empty() && fraction.empty()) return failure(ParseError::no_digits);

    // Compared without the sign, so the integer -2147483648 is refused too.
    const double largest = syntax.integer ? LARGEST_INTEGER : LARGEST_REAL;
    double value = value_of(whole, fraction, 0);
    if (value > largest) {
        return failure(syntax.integer ? ParseError::integer_overflow : ParseError::real_overflow);
    }

    // Once the letter is taken, digits must follow: "5E" is an error, not 5.
    if (syntax.exponent && scanner.take_one("EeDd")) {
        const int exponent_sign = scanner.take_sign();
        if (!scanner.at(DIGITS)) return failure(ParseError::bad_exponent);
        // Read as a double because a long run of digits could overflow an int; the cast comes
        // after the limit check.
        const double exponent = value_of(scanner.take_all(DIGITS), "", 0);
        if (exponent > LARGEST_EXPONENT) return failure(ParseError::exponent_too_large);
        value = value_of(whole, fraction, exponent_sign * static_cast<int>(exponent));
        if (value > largest) return failure(ParseError::exponent_overflow);
    }
    // Done after the exponent is applied, so 15E-1 gives 1.
    if (syntax.integer) value = std::trunc(value);
    // "-0" gives 0 without a sign.
    return {.value = value == 0 ? 0 : sign * value, .end = scanner.position()};
}

std::optional<std::int32_t> out_read_long_field(std::string_view field) {
    // Integer syntax stops at a point, so "3.7" gives 3.
    const ParsedNumber number = con_parse_number(field, {.integer = true});
    if (number.error) return std::nullopt;
    return static_cast<std::int32_t>(number.value);
}

std::optional<int> out_read_int_field(std::string_view field) {
    const auto number = out_read_long_field(field);
    // The parser lets no -2147483648 through, so std::abs cannot overflow.
    if (!number || std::abs(*number) > LARGEST_SHORT_INTEGER) return std::nullopt;
    return *number;
}

}  // namespace zem
