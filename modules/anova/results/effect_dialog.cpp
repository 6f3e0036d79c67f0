/*
 * Prompts in a small framed window for an effect label and parses it against the design. The label
 * typed is remembered in the settings of the analysis.
 */
#include "modules/anova/results/effect_dialog.hpp"

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {

std::optional<Effect> ask_effect(const Analysis& analysis, const EffectPrompt& prompt) {
    // The height holds the four prompt lines, the input row and two borders.
    constexpr Rect FRAME{.row = 15, .column = 5, .width = 27, .height = 7};
    constexpr int LABEL_LENGTH = 11;
    const Window window = con_open_window(FRAME, FrameStyle::single_line);
    int row = FRAME.row + 1;
    for (const std::string_view line : prompt) {
        con_put_text(row++, FRAME.column + 2, line);
    }
    con_put_text(row, FRAME.column + 2, ">", Colour::highlight);

    std::string& label = analysis.settings.effect_label;
    const auto typed = con_edit_text_field({.row = row,
                                            .column = FRAME.column + 4,
                                            .capacity = LABEL_LENGTH,
                                            .first_key_replaces = true},
                                           label);
    if (!typed) return std::nullopt;
    // Stored before parsing, so a refused label is offered again next time for correction; Esc
    // leaves the earlier one in place.
    label = trim_end(*typed);
    const Outcome<Effect> effect = mnv_parse_effect_label(analysis.design(), label);
    return succeeded(effect) ? std::optional(*effect) : std::nullopt;
}

}  // namespace zem::anova
