/*
 * Builds the design as pieces, one for each factor and one for the number of dependent variables,
 * and writes them from the top of a cleared screen. Separators belong to the end of a piece, so a
 * row never begins with one.
 */
#include "modules/anova/results/design_line.hpp"

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/results/names.hpp"

namespace zem::anova {

std::vector<std::string> wrapped(std::span<const std::string> pieces, int width) {
    std::vector<std::string> lines(1);
    for (const std::string& piece : pieces) {
        const bool fits = std::ssize(lines.back()) + std::ssize(piece) <= width;
        // At width 10, pieces of 6, 4 and 3 characters give lines of 10 and 3. A piece wider than
        // `width` stays whole on a line of its own, with no empty line before it.
        if (!fits && !lines.back().empty()) lines.emplace_back();
        lines.back() += piece;
    }
    return lines;
}

void mnv_show_design_line(const Design& design) {
    std::vector<std::string> pieces{"DESIGN: "};
    for (int factor = 0; factor < design.factor_count(); ++factor) {
        pieces.push_back(out_squeeze_text(factor_name(design, factor)) + " (" +
                         std::to_string(design.factors[factor].levels) +
                         (factor + 1 < design.factor_count() ? ") x " : "), "));
    }
    pieces.push_back(std::to_string(design.dependent_count) +
                     (design.dependent_count == 1 ? " dep. variable" : " dep. variables"));
    con_clear_screen();
    int row = 1;
    for (const std::string& line : wrapped(pieces, SCREEN_COLUMNS)) {
        con_put_text(row++, 1, line, Colour::value);
    }
}

}  // namespace zem::anova
