/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding reports how many
 * bytes to skip even when they are malformed, so a caller can go on through any text.
 */
#include "platform/utf8.hpp"

#include <array>
#include <bit>

namespace zem {
namespace {

constexpr unsigned CONTINUATION = 0x80;
constexpr unsigned PAYLOAD_BITS = 6;
constexpr unsigned PAYLOAD_MASK = 0x3F;
constexpr std::size_t LONGEST = 4;

/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, LONGEST> FIRST_OF_LENGTH{0, 0x80, 0x800, 0x10000};

}  // namespace

Utf8Character decode_utf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 has three. A single one marks a continuation
    // byte, which cannot begin a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1, false};
    if (length == 1 || length > LONGEST) return {REPLACEMENT_CHARACTER, 1, false};

    char32_t glyph = lead & (0xFFU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {REPLACEMENT_CHARACTER, i, true};
        const auto byte = static_cast<unsigned char>(text[i]);
        // The offending byte is not counted in the length, so the next call starts with it.
        if ((byte & ~PAYLOAD_MASK) != CONTINUATION) return {REPLACEMENT_CHARACTER, i, false};
        glyph = glyph << PAYLOAD_BITS | (byte & PAYLOAD_MASK);
    }
    // The bytes C0 80 would give 0, which fits in one byte; such long forms are refused but
    // skipped whole.
    const bool overlong = glyph < FIRST_OF_LENGTH[length - 1];
    return {overlong ? REPLACEMENT_CHARACTER : glyph, length, false};
}

std::string encode_utf8(char32_t glyph) {
    std::size_t length = 1;
    while (length < LONGEST && glyph >= FIRST_OF_LENGTH[length])
        ++length;

    std::string bytes(length, '\0');
    for (std::size_t i = length - 1; i > 0; --i) {
        // Filled from the end, six bits at a time: U+20AC gives AC, then 82, and the remaining 2
        // joins the mark E0 as E2.
        bytes[i] = static_cast<char>(CONTINUATION | (glyph & PAYLOAD_MASK));
        glyph >>= PAYLOAD_BITS;
    }
    // The low byte holds as many leading ones as there are bytes; the cast drops the bits above
    // it.
    const unsigned length_mark = length == 1 ? 0 : 0xFF00U >> length;
    bytes[0] = static_cast<char>(length_mark | glyph);
    return bytes;
}

}  // namespace zem
