/*
 * Converts whole texts between code page 437 and UTF-8, one character at a time.
 */
#include "platform/code_page.hpp"

#include "platform/utf8.hpp"

namespace zem {

std::string to_utf8(std::string_view code_page_text) {
    std::string text;
    for (const char byte : code_page_text)
        text += encode_utf8(glyph_of(byte));
    return text;
}

std::string from_utf8(std::string_view utf8_text) {
    std::string text;
    while (!utf8_text.empty()) {
        const Utf8Character character = decode_utf8(utf8_text);
        text += byte_of(character.glyph).value_or('?');
        // The loop ends only if a decoded length is at least 1.
        utf8_text.remove_prefix(character.length);
    }
    return text;
}

}  // namespace zem
