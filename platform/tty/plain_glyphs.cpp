#include "platform/tty/plain_glyphs.hpp"

#include <string_view>

namespace zem::platform {
namespace {

// Each glyph in the string is shown as the one character, so single and double lines come out
// alike.
struct Likeness {
    std::u32string_view glyphs;
    char character;
};

// These letters have their shapes only in the line-drawing set: U'─' gives 'q' with line_drawing
// true, and printed without that set it would be a plain q.
constexpr Likeness LINE_DRAWING[] = {
    {U"─═", 'q'},   {U"│║", 'x'},   {U"┌╔╒╓", 'l'}, {U"┐╗╕╖", 'k'}, {U"└╚╘╙", 'm'},
    {U"┘╝╛╜", 'j'}, {U"├╠╞╟", 't'}, {U"┤╣╡╢", 'u'}, {U"┬╦╤╥", 'w'}, {U"┴╩╧╨", 'v'},
    {U"┼╬╪╫", 'n'}, {U"░▒", 'a'},   {U"♦", '`'},    {U"°", 'f'},    {U"±", 'g'},
    {U"≤", 'y'},    {U"≥", 'z'},    {U"π", '{'},    {U"£", '}'},    {U"·∙•", '~'},
};

constexpr Likeness ASCII[] = {
    {U"█▓▄▀▌▐◘◙", '#'}, {U"■☼♥♣♠", '*'}, {U"↑▲⌂", '^'},  {U"↓▼√", 'v'},    {U"→►»", '>'},
    {U"←◄«", '<'},      {U"↕↨⌠⌡", '|'},  {U"↔▬¬⌐", '-'}, {U"≡", '='},      {U"≈", '~'},
    {U"÷", '/'},        {U"²", '2'},     {U"‼¡", '!'},   {U"\u00A0", ' '}, {U"âäàåáªæα", 'a'},
    {U"ÄÅÆ", 'A'},      {U"ç¢", 'c'},    {U"Ç", 'C'},    {U"δ", 'd'},      {U"éêëèε", 'e'},
    {U"É", 'E'},        {U"ƒφ", 'f'},    {U"ïîìí", 'i'}, {U"ñⁿ", 'n'},     {U"Ñ", 'N'},
    {U"ôöòóº○", 'o'},   {U"Ö", 'O'},     {U"ßσ", 's'},   {U"Σ§", 'S'},     {U"τ", 't'},
    {U"üûùúµ", 'u'},    {U"Ü", 'U'},     {U"ÿ", 'y'},    {U"¥", 'Y'},
};

}  // namespace

PlainGlyph plain_glyph(char32_t glyph) {
    // Control characters lie outside this range and end as '?', so none reaches the terminal as a
    // command.
    if (glyph >= U' ' && glyph <= U'~') return {static_cast<char>(glyph), false};
    const auto is_like = [glyph](const Likeness& likeness) {
        return likeness.glyphs.find(glyph) != std::u32string_view::npos;
    };
    for (const Likeness& likeness : LINE_DRAWING) {
        if (is_like(likeness)) return {likeness.character, true};
    }
    for (const Likeness& likeness : ASCII) {
        if (is_like(likeness)) return {likeness.character, false};
    }
    return {'?', false};
}

}  // namespace zem::platform
