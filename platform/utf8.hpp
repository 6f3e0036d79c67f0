#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zem {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

struct Utf8Character {
    char32_t glyph;      ///< the replacement character for bytes that are not UTF-8
    std::size_t length;  ///< at least 1
    bool cut_short;      ///< the text ended inside the character
};

/// The first character of a text that is not empty.
Utf8Character decode_utf8(std::string_view text);

std::string encode_utf8(char32_t glyph);

}  // namespace zem
