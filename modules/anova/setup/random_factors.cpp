/*
 * Puts one question for each factor, between factors first, and writes each answer into the design
 * at once. It needs dependent variables and group codes beforehand, and Esc at a question undoes
 * the answers already given.
 */
#include "modules/anova/setup/random_factors.hpp"

#include <optional>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/setup/question_box.hpp"
#include "modules/anova/setup/stated_factors.hpp"

namespace zem::anova {
namespace {

/// Empty after Esc.
std::optional<bool> ask_whether_random(const Factor& factor) {
    // The last line ends in an open bracket and the coloured writes below go on from there, so
    // nothing may move the write position in between.
    const QuestionBox box({R"(Enter "f" or "r" to indicate whether this factor is a fixed or)",
                           " random effect",
                           "factor " + padded(factor.name, 8) + " is random or fixed ("});
    con_write_text("r", Colour::highlight);
    con_write_text("/");
    con_write_text("f", Colour::highlight);
    con_write_text("): ");
    // Keys other than r, f and Esc are passed over.
    for (Key key = con_get_key(); key != Key::esc; key = con_get_key()) {
        if (key == key_of('r')) return true;
        if (key == key_of('f')) return false;
    }
    return std::nullopt;
}

}  // namespace

void specify_random_factors(DesignSettings& stated) {
    if (stated.selection.dependents.empty()) return refuse(" First select dependent variables.");
    if (stated.lacks_codes()) return refuse(" First select codes for independent variables.");
    const HelpPage help(HELP_DESIGNS);
    for (Factor* factor : all_factors(stated.design)) {
        const std::optional<bool> random = ask_whether_random(*factor);
        // Esc at the third factor also sets the first two back to fixed.
        if (!random) return clear_random_factors(stated.design);
        factor->random = *random;
    }
}

}  // namespace zem::anova
