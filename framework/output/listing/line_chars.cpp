/*
 * Supplies the characters for rules and boxes and joins the cell borders of neighbouring lines
 * into one rule. A rule is built by marking where the cell sides stand above and below, then
 * choosing a corner, tee, cross or plain stroke for each column. The printer setting decides
 * between two fixed sets of characters, and a separate table folds codes from 128 up into plain
 * ones.
 */
#include "framework/output/listing/line_chars.hpp"

#include <algorithm>
#include <vector>

#include "framework/output/listing/output_control.hpp"
#include "platform/code_page.hpp"

namespace zem {
namespace {

// The set must follow the order of the fields of LineDrawChars and hold at least 15 characters.
constexpr LineDrawChars line_chars_of(std::string_view set) {
    return {set[0], set[1], set[2],  set[3],  set[4],  set[5],  set[6], set[7],
            set[8], set[9], set[10], set[11], set[12], set[13], set[14]};
}

constexpr LineDrawChars GRAPHIC_SET = line_chars_of(U"┌├└┐┤┘┬┴┼│─═■⌂▓"_cp);
constexpr LineDrawChars PLAIN_SET = line_chars_of("+++++++++|-=*+#");

constexpr std::string_view PRINTER_FOLD_TABLE =
    "CueaaaaceeeiiiAA"
    "EaAooouuuOUCLYPf"
    "aiounNao?--24!<>"
    "OOO|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++OOOOO"
    "abGpSsmgPPOdiPEO"
    "=+><II/=...Rn2o ";
static_assert(PRINTER_FOLD_TABLE.size() == 128);

/// For each column of a framed line, whether the side of a cell stands there.
std::vector<bool> sides_of(std::span<const int> cell_widths) {
    // Widths 3 and 2 give sides at offsets 0, 4 and 7, a line of 8 characters. No cells give no
    // line at all, not a lone side.
    if (cell_widths.empty()) return {};
    std::vector<bool> sides{true};
    for (const int width : cell_widths) {
        sides.resize(sides.size() + width);
        sides.push_back(true);
    }
    return sides;
}

}  // namespace

const LineDrawChars& con_graphic_line_chars() {
    return GRAPHIC_SET;
}

const LineDrawChars& con_select_line_chars() {
    return out_control().printer_chars == PrinterCharacters::line_graphics ? GRAPHIC_SET
                                                                           : PLAIN_SET;
}

char out_fold_char(char character) {
    // Where char is signed, a code from 128 up would be negative and index before the table.
    const auto code = static_cast<unsigned char>(character);
    return code < 128 ? character : PRINTER_FOLD_TABLE[code - 128];
}

std::string con_rule_line(std::span<const int> cells_above, std::span<const int> cells_below,
                          const LineDrawChars& chars) {
    std::vector<bool> up = sides_of(cells_above);
    std::vector<bool> down = sides_of(cells_below);
    const std::size_t length = std::max(up.size(), down.size());
    // The shorter line counts as having no sides beyond its end, so the wider one alone shapes the
    // rest of the rule.
    up.resize(length);
    down.resize(length);

    std::string line(length, chars.horizontal);
    for (std::size_t at = 0; at < length; ++at) {
        const auto piece = [at, length](char first, char inner, char last) {
            return at == 0 ? first : at + 1 == length ? last : inner;
        };
        // With cells 3 and 2 above and one cell of 6 below, offsets 0 and 7 become side tees and
        // offset 4 a bottom tee.
        if (up[at] && down[at]) {
            line[at] = piece(chars.left_tee, chars.cross, chars.right_tee);
        } else if (up[at]) {
            line[at] = piece(chars.bottom_left, chars.bottom_tee, chars.bottom_right);
        } else if (down[at]) {
            line[at] = piece(chars.top_left, chars.top_tee, chars.top_right);
        }
    }
    return line;
}

}  // namespace zem
