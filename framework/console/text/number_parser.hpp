#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zem {

enum class ParseError {
    no_number = -1,
    bad_character = -2,
    no_digits = -3,
    integer_overflow = -4,
    real_overflow = -5,
    bad_exponent = -6,
    exponent_too_large = -7,
    exponent_overflow = -8,
};

struct NumberSyntax {
    bool integer = false;
    bool skip_blanks = true;
    bool exponent = true;
};

struct ParsedNumber {
    std::optional<ParseError> error;
    double value = 0;     ///< correctly rounded
    std::size_t end = 0;  ///< where reading stopped
};

/// Reads one number from the start of the text.
ParsedNumber con_parse_number(std::string_view text, NumberSyntax syntax = {});

/// The number in a field of a text record. Empty unless one was read and its size is at most 32767.
std::optional<int> out_read_int_field(std::string_view field);

/// As `out_read_int_field`, for any 32-bit number.
std::optional<std::int32_t> out_read_long_field(std::string_view field);

}  // namespace zem
