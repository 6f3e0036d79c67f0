#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zem {

/// The glyph of every byte of code page 437. Byte 0 shows as a blank.
inline constexpr std::u32string_view CODE_PAGE_GLYPHS =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(CODE_PAGE_GLYPHS.size() == 256);

constexpr char32_t glyph_of(char byte) {
    return CODE_PAGE_GLYPHS[static_cast<unsigned char>(byte)];
}

/// Empty for a character that the code page lacks.
constexpr std::optional<char> byte_of(char32_t glyph) {
    for (std::size_t byte = 1; byte < CODE_PAGE_GLYPHS.size(); ++byte) {
        if (CODE_PAGE_GLYPHS[byte] == glyph) return static_cast<char>(byte);
    }
    return std::nullopt;
}

/// Every byte as its glyph.
std::string to_utf8(std::string_view code_page_text);

/// A character that the code page lacks becomes "?".
std::string from_utf8(std::string_view utf8_text);

namespace detail {

/// A literal converted while compiling; a character outside the code page does not compile.
template <std::size_t Size>
struct CodePageLiteral {
    std::array<char, Size> bytes{};

    consteval CodePageLiteral(const char32_t (&glyphs)[Size]) {
        for (std::size_t i = 0; i + 1 < Size; ++i) {
            bytes[i] = byte_of(glyphs[i]).value();
        }
    }
};

template <CodePageLiteral Literal>
inline constexpr auto CODE_PAGE_BYTES = Literal.bytes;

}  // namespace detail

/// U"╔═╗"_cp is that text in code page 437.
/// Clang 14 crashes on std::string(U"..."_cp): name the view first, or call `from_utf8`.
template <detail::CodePageLiteral Literal>
constexpr std::string_view operator""_cp() {
    return {detail::CODE_PAGE_BYTES<Literal>.data(), Literal.bytes.size() - 1};
}

/// U'═'_cp is that character in code page 437.
constexpr char operator""_cp(char32_t glyph) {
    return byte_of(glyph).value();
}

}  // namespace zem
