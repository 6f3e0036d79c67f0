/*
 * Formats the significance level used for marking effects and lets the user change it in place
 * through a reference.
 */
#include "modules/anova/results/effects/marking_level.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/number_format.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {

std::string short_level_text(double level) {
    std::string text = con_format_real(level, {.width = 5, .decimals = 4});
    // Drops one zero at most: ".0500" becomes ".050", while ".0125" keeps its four decimals.
    if (text.ends_with('0')) text.pop_back();
    return text;
}

std::string marking_keys_legend(double level) {
    return std::string(U" F10-means/graph  F7-α="_cp) + short_level_text(level) + " ";
}

void edit_marking_level(double& level) {
    constexpr double STEPS = 10000;
    const Window window = con_open_window({11, 20, 40, 4}, FrameStyle::single_line);
    con_put_text(12, 22, "Enter significence level:");
    const SetupField field{
        .row = 12, .column = 48, .width = 7, .message_at = {13, 45}, .decimals = 4};
    while (const auto typed = con_edit_setup_field(field, level)) {
        // A value out of range asks again. Truncating to steps of 0.0001 can let 1.00005 pass as
        // 10000, so the clamp then brings it back to 1.
        if (con_check_range(field.message_at, std::trunc(*typed * STEPS), 0, STEPS)) {
            level = std::clamp(*typed, 0.0, 1.0);
            return;
        }
    }
}

}  // namespace zem::anova
