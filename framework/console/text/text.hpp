#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.hpp"

/// Texts are code page 437 and are held without the blanks that pad their fields.
namespace zem {

constexpr char con_to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char con_to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string con_to_upper(std::string_view text);

/// Without the trailing blanks and NULs.
std::string_view trim_end(std::string_view text);

/// Without the leading and trailing blanks and NULs.
std::string_view trim(std::string_view text);

/// Exactly `width` characters: cut, or filled with blanks on the right.
std::string padded(std::string_view text, int width);

/// Exactly `width` characters: cut, or filled with blanks on the left.
std::string right_justified(std::string_view text, int width);

/// Without any blank.
std::string out_squeeze_text(std::string_view text);

}  // namespace zem
