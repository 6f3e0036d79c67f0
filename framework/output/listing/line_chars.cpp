#include "framework/output/listing/line_chars.hpp"

#include "framework/output/listing/output_control.hpp"
#include "platform/code_page.hpp"

namespace zem {
namespace {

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

}  // namespace

const LineDrawChars& con_select_line_chars() {
    return out_control().printer_chars == PrinterCharacters::line_graphics ? GRAPHIC_SET
                                                                           : PLAIN_SET;
}

char out_fold_char(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < 128 ? character : PRINTER_FOLD_TABLE[code - 128];
}

std::string con_rule_line(Rule rule, std::span<const int> cell_widths, const LineDrawChars& chars) {
    const auto pick = [rule](char top, char middle, char bottom) {
        return rule == Rule::top ? top : rule == Rule::bottom ? bottom : middle;
    };
    std::string line(1, pick(chars.top_left, chars.left_tee, chars.bottom_left));
    for (std::size_t cell = 0; cell < cell_widths.size(); ++cell) {
        line.append(cell_widths[cell], chars.horizontal);
        if (cell + 1 == cell_widths.size()) {
            line += pick(chars.top_right, chars.right_tee, chars.bottom_right);
        } else if (rule == Rule::under_title && cell > 0) {
            line += chars.top_tee;
        } else {
            line += pick(chars.top_tee, chars.cross, chars.bottom_tee);
        }
    }
    return line;
}

}  // namespace zem
