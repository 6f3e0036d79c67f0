#include "framework/console/text/number_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "framework/console/services.hpp"
#include "framework/console/text/number_parser.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr int MOST_DIGITS = 20;

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string repeated(char character, int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

/// The value 0.d1d2d3... x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    int reliable = 1;     ///< all digits but the last, which is kept in reserve for rounding
    int significant = 1;  ///< the reliable digits without their trailing zeros

    bool is_zero() const { return digits.front() == '0'; }

    /// Zero on either side of the digits.
    char digit(int index) const {
        return index >= 0 && index < length(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    std::string run(int first, int count) const {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += digit(first + i);
        return text;
    }
};

/// How many significant digits a number may show.
int digit_limit(const NumberFormat& format) {
    return std::clamp(format.digits, 2, MOST_DIGITS);
}

Decimal to_decimal(double value, int digits) {
    digits = std::clamp(digits, 2, MOST_DIGITS);
    std::array<char, MOST_DIGITS + 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::abs(value), std::chars_format::scientific, digits - 1);
    const std::string text(buffer.data(), written.ptr);
    const std::size_t letter = text.find('e');

    Decimal number{.negative = value < 0, .digits = text.substr(0, letter), .reliable = digits - 1};
    std::erase(number.digits, '.');
    number.exponent = value == 0 ? 0 : std::stoi(text.substr(letter + 1)) + 1;
    number.significant = number.reliable;
    while (number.significant > 1 && number.digit(number.significant - 1) == '0') {
        --number.significant;
    }
    return number;
}

/// The exact decimal expansion of a finite double, which has at most 767 significant digits.
Decimal exact_decimal(double magnitude) {
    std::array<char, 800> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, 770);
    const std::string text(buffer.data(), written.ptr);
    const std::size_t letter = text.find('e');
    Decimal number{.digits = text.substr(0, letter)};
    std::erase(number.digits, '.');
    number.exponent = std::stoi(text.substr(letter + 1)) + 1;
    return number;
}

/// Whether |value| reaches the midpoint 0.d1...dk5 x 10^exponent. The value itself decides, not
/// digits that were rounded already: 1.2345E-5 is stored a little below the tie and so shows
/// .1234E-4. An exact tie rounds away from zero.
bool reaches_midpoint(double value, std::string_view digits, int exponent) {
    const double magnitude = std::abs(value);
    const std::string midpoint =
        std::string(digits) + "5e" + std::to_string(exponent - length(digits) - 1);
    double nearest = 0;
    const auto parsed =
        std::from_chars(midpoint.data(), midpoint.data() + midpoint.size(), nearest);
    if (parsed.ec == std::errc{} && magnitude != nearest) return magnitude > nearest;

    // The value is the double nearest the midpoint, so only its exact digits can tell.
    const Decimal expanded = exact_decimal(magnitude);
    if (expanded.exponent != exponent) return expanded.exponent > exponent;
    std::string wanted = std::string(digits) + '5';
    std::string have = expanded.digits;
    const std::size_t size = std::max(wanted.size(), have.size());
    wanted.resize(size, '0');
    have.resize(size, '0');
    return have >= wanted;
}

/// Whether the digits of `number` up to place `shown` (0-based, may be 0 or below) round up.
bool rounds_up(double value, const Decimal& number, int shown) {
    if (number.is_zero()) return false;
    if (shown <= 0) return reaches_midpoint(value, "", number.exponent - shown);
    return reaches_midpoint(value, number.run(0, shown), number.exponent);
}

/// What a row of nines rounds up to. It keeps the count of significant digits: 99999 is 10E4.
Decimal next_power_of_ten(Decimal number) {
    number.digits = "1";
    ++number.exponent;
    return number;
}

/// A number laid out in its field, cut off but not yet rounded.
struct Layout {
    int indent = 0;
    char filler = ' ';
    std::string mantissa;
    int shown = 0;  ///< places of the number's digits that the mantissa holds; may be 0 or below
    std::string exponent;
};

std::string sign_of(bool negative, const NumberFormat& format) {
    if (negative) return "-";
    return format.always_signed ? "+" : "";
}

/// A whole mantissa times a power of ten: 123457E3.
std::optional<Layout> exponent_form(const Decimal& number, int room) {
    const int exponent_digits = length(std::to_string(std::max(number.exponent - 1, 0)));
    int count = std::min(number.significant, room - 1 - exponent_digits);
    if (count < 1) return std::nullopt;
    if (length(std::to_string(number.exponent - count)) < exponent_digits) ++count;

    const std::string exponent = "E" + std::to_string(number.exponent - count);
    return Layout{.indent = room - count - length(exponent),
                  .mantissa = number.run(0, count),
                  .shown = count,
                  .exponent = exponent};
}

/// A fraction times a negative power of ten: .1235E-4.
std::optional<Layout> negative_exponent_form(const Decimal& number, int room) {
    const std::string exponent = "E" + std::to_string(number.exponent);
    const int count = std::min(number.significant, room - 1 - length(exponent));
    if (count < 1) return std::nullopt;
    return Layout{.mantissa = "." + number.run(0, count), .shown = count, .exponent = exponent};
}

/// Picks the form for the `room` that the sign leaves. Empty when none fits.
std::optional<Layout> lay_out(const Decimal& number, const NumberFormat& format, int room) {
    const int whole_digits = number.is_zero() ? 1 : std::max(number.exponent, 0);
    const int leading_zeros = std::max(-number.exponent, 0);
    const bool pointless =
        format.whole_without_point && (number.is_zero() || number.significant <= number.exponent);
    const int spare = room - whole_digits - (pointless ? 0 : 1);
    if (spare < 0) return exponent_form(number, room);

    const bool may_take_exponent = format.negative_exponents && leading_zeros > 0;
    if (may_take_exponent && spare < leading_zeros + number.significant) {
        return negative_exponent_form(number, room);
    }

    int places = pointless ? 0 : std::clamp(format.decimals, 0, spare);
    if (format.fractions_fill_width && whole_digits == 0) places = spare;

    // Places beyond the known digits stay blank, so that the points of a column line up.
    const int known = may_take_exponent ? number.significant : number.reliable;
    const int decimals = std::clamp(known + leading_zeros - whole_digits, 0, places);

    Layout layout{.indent = spare - places,
                  .mantissa = number.run(0, whole_digits),
                  .shown = number.exponent + decimals};
    if (!pointless) layout.mantissa += "." + number.run(number.exponent, decimals);
    if (pointless && format.zero_filled && room == format.width) layout.filler = '0';
    return layout;
}

/// Adds one in the last place. True when the carry runs off the first digit.
bool increment(std::string& mantissa) {
    for (auto place = mantissa.rbegin(); place != mantissa.rend(); ++place) {
        if (*place == '.') continue;
        if (*place != '9') {
            ++*place;
            return false;
        }
        *place = '0';
    }
    return true;
}

std::string format_decimal(double value, const Decimal& number, const NumberFormat& format);

/// For a number whose rounding carried off the start of its field.
std::string format_carried(double value, const Decimal& number, NumberFormat format, int room) {
    const Decimal rounded = next_power_of_ten(number);
    const auto layout = lay_out(rounded, format, room);
    const bool loses_exponent =
        format.negative_exponents && number.exponent < 0 && layout && layout->exponent.empty();
    if (!loses_exponent) return format_decimal(value, rounded, format);

    // The fixed form has room for digits that the exponent form rounded away: -.095 is not -.1000.
    format.negative_exponents = false;
    return format_decimal(value, number, format);
}

std::string laid_out(const Layout& layout, const std::string& sign, const NumberFormat& format) {
    const std::string text =
        repeated(layout.filler, layout.indent) + sign + layout.mantissa + layout.exponent;
    return format.left_justified ? text : padded(text, format.width);
}

/// For a number with more whole digits than its digit limit. The places past the limit show
/// zeros, so it is rounded at the limit, from the value itself: 43659864 to 7 digits is 43659860.
std::string format_at_limit(double value, Decimal number, const NumberFormat& format) {
    const int limit = digit_limit(format);
    const Decimal exact = exact_decimal(std::abs(value));
    number.digits = exact.run(0, limit);
    number.exponent = exact.exponent;
    if (reaches_midpoint(value, number.digits, number.exponent) && increment(number.digits)) {
        number = next_power_of_ten(number);
    }
    number.significant = number.reliable;
    while (number.significant > 1 && number.digit(number.significant - 1) == '0') {
        --number.significant;
    }
    const std::string sign = sign_of(number.negative, format);
    auto layout = lay_out(number, format, format.width - length(sign));
    if (!layout) return repeated('*', format.width);
    if (format.left_justified) layout->indent = 0;
    return laid_out(*layout, sign, format);
}

std::string format_decimal(double value, const Decimal& number, const NumberFormat& format) {
    const std::string sign = sign_of(number.negative, format);
    const int room = format.width - length(sign);
    auto layout = lay_out(number, format, room);
    if (!layout) return repeated('*', format.width);
    if (layout->shown > digit_limit(format)) return format_at_limit(value, number, format);
    if (format.left_justified) layout->indent = 0;

    if (rounds_up(value, number, layout->shown) && increment(layout->mantissa)) {
        if (layout->indent == 0) return format_carried(value, number, format, room);
        layout->mantissa.insert(0, 1, '1');
        --layout->indent;
    }
    // A fraction that rounds to zero without decimals would be a point and no figure.
    if (layout->mantissa == ".") return format_decimal(0, to_decimal(0, format.digits), format);
    return laid_out(*layout, sign, format);
}

std::string format_mark(Mark mark, int width) {
    switch (mark) {
        case Mark::dots:
            return repeated('.', width);
        case Mark::blank:
            return repeated(' ', width);
        case Mark::rule:
            return repeated(con_rule_character(), width);
        case Mark::stars:
            return repeated('*', width);
        case Mark::missing:
            break;
    }
    return padded(repeated(' ', width / 2 - 1) + "--", width);
}

}  // namespace

std::string con_format_real(std::optional<double> value, const NumberFormat& format) {
    if (!value) return format_mark(Mark::missing, format.width);
    if (!std::isfinite(*value)) {
        return format_mark(con_mark_of(*value).value_or(Mark::stars), format.width);
    }
    return format_decimal(*value, to_decimal(*value, format.digits), format);
}

std::string con_format_integer(std::int64_t value, const NumberFormat& format) {
    const bool plus = format.always_signed && value >= 0;
    std::string text = (plus ? "+" : "") + std::to_string(value);
    if (length(text) > format.width) return con_format_real(static_cast<double>(value), format);
    if (format.left_justified) return text;
    const char filler = format.zero_filled && is_digit(text.front()) ? '0' : ' ';
    return repeated(filler, format.width - length(text)) + text;
}

std::string con_format_integer(std::int64_t value, int width) {
    return con_format_integer(value, NumberFormat{.width = width});
}

int con_auto_decimals(std::optional<double> value) {
    constexpr int PLACES = 8;
    int before_point = 1;
    if (value && std::isfinite(*value) && *value != 0) {
        // The sign takes the place of a digit. Single precision lets .001 from a 4-byte file count
        // as the power of ten that it is meant to be.
        const double magnitude = std::log10(std::abs(*value));
        const auto size = static_cast<float>(*value > 0 ? magnitude : std::max(1.0, magnitude + 1));
        before_point = std::min(PLACES, static_cast<int>(size) + 1);
    }
    return PLACES - before_point;
}

std::string con_format_real_auto(std::optional<double> value, NumberFormat format) {
    format.decimals = con_auto_decimals(value);
    return con_format_real(value, format);
}

namespace {

/// From the first digit other than zero to the last before an exponent: 1 in ".00001".
int significant_shown(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find('E'));
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    return static_cast<int>(std::ranges::count_if(mantissa.substr(first), is_digit));
}

}  // namespace

std::string con_format_p_level(std::optional<double> p, const NumberFormat& format) {
    constexpr int FEWEST_DIGITS = 2;
    const std::string fixed = con_format_real(p, format);
    if (!p || !std::isfinite(*p) || *p < 0 || significant_shown(fixed) >= FEWEST_DIGITS) {
        return fixed;
    }
    const auto justified = [&](std::string_view text) {
        return format.left_justified ? std::string(text) : right_justified(text, format.width);
    };
    if (*p == 0) {
        constexpr std::string_view BELOW_ALL = "<1E-99";
        return length(BELOW_ALL) <= format.width ? justified(BELOW_ALL) : fixed;
    }
    NumberFormat exponent = format;
    exponent.decimals = format.width;
    exponent.negative_exponents = true;
    exponent.whole_without_point = false;
    const std::string text = con_format_real(*p, exponent);
    if (text.find('*') != std::string::npos) return fixed;
    return justified(trim(text));
}

std::optional<int> con_count_decimals(double value, int width, int wanted) {
    if (!std::isfinite(value)) return std::nullopt;
    const Decimal number = to_decimal(value, std::min(width + 1, NumberFormat{}.digits));
    const int places = width - 1 - (number.negative ? 1 : 0);
    const bool gains_digit = number.exponent >= 0 &&
                             number.run(0, places) == repeated('9', places) &&
                             rounds_up(value, number, places);
    const int decimals = places - std::max(number.exponent, 0) - (gains_digit ? 1 : 0);
    if (decimals < 0) return std::nullopt;
    return std::min(wanted, decimals);
}

namespace {

/// 10 to the power of the last digit that a number's text shows: 1E-4 for ".0002", 1E-26 for
/// ".1628E-22".
double unit_of_last_digit(std::string_view text) {
    const std::size_t exponent_at = text.find_first_of("Ee");
    int exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view digits = text.substr(exponent_at + 1);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    const std::string_view mantissa = text.substr(0, exponent_at);
    const std::size_t point = mantissa.find('.');
    const auto decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::pow(10.0, exponent - decimals);
}

}  // namespace

std::string con_format_bound_above(double value, const std::function<std::string(double)>& format) {
    // A step can carry into a wider text with fewer decimals (.9999 to 1.000), so look again.
    constexpr int MOST_STEPS = 4;
    std::string text = format(value);
    for (int step = 0; step < MOST_STEPS; ++step) {
        const std::string_view shown = trim(text);
        const ParsedNumber parsed = con_parse_number(shown);
        if (parsed.error || parsed.end != shown.size() || parsed.value > value) return text;
        text = format(parsed.value + unit_of_last_digit(shown));
    }
    return text;
}

}  // namespace zem
