/*
 * Lets the user type a model formula and returns the model parsed from it. llm_parse_model draws
 * the screen once, then alternates between edit_formula and parse_model_formula until a formula
 * parses or the user presses Esc. The caller's ModelFormula carries text and cursor from round to
 * round, and on to a later call with the same object.
 */
#include "modules/loglinear/setup/model_entry.hpp"

#include <string_view>
#include <variant>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/text.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

constexpr LineField FORMULA_FIELD{.row = 17,
                                  .column = 3,
                                  .capacity = MAX_FORMULA_LENGTH,
                                  .takes_glyph_codes = false,
                                  .tab_types_blank = true,
                                  .reports_overflow = true};

constexpr std::string_view INSTRUCTIONS[] = {
    "Specify the model to be tested by entering the numbers of the factors involved.",
    "For example, to specify a model with two three-way interactions and one two-",
    "way interaction, enter \"123 134 15\" and press <CR>.  Refer to the manual for",
    "additional examples of how to specify models. ",
};

void draw_screen() {
    clear_below_table();
    int row = 12;
    for (const std::string_view line : INSTRUCTIONS) {
        con_put_text(row++, 1, line);
    }
    // The frame takes rows 16 to 18 around the field in row 17. The edit keys are written onto its
    // lower edge and errors go to row 19, so moving the field moves all of them.
    con_draw_frame({FORMULA_FIELD.row - 1, 1, SCREEN_COLUMNS, 3}, FrameStyle::double_line);
    con_show_edit_keys(FORMULA_FIELD.row + 1, 20);
}

void show_error(std::string_view message) {
    con_put_text(FORMULA_FIELD.row + 2, FORMULA_FIELD.column,
                 padded(message, SCREEN_COLUMNS - FORMULA_FIELD.column), Colour::prompt);
    con_beep();
}

/// False after Esc. A formula that was typed past the end of the field lost what did not fit, so
/// it is refused until the user has edited it after that, and the field holds the model fitted.
bool edit_formula(ModelFormula& formula) {
    EditText edit{.text = formula.text, .cursor = static_cast<int>(formula.cursor)};
    bool cut = false;
    for (;;) {
        // Both flags are reset before each call so that they describe the latest edit alone.
        edit.changed = false;
        edit.overflowed = false;
        const Key key = con_edit_line(FORMULA_FIELD, edit);
        // The caller's formula is still untouched here, so Esc drops what was typed since the last
        // accepted Enter.
        if (key == Key::esc) return false;
        // An overflow sets `cut`. Pressing Enter again without a change keeps it set, and a later
        // edit that fits clears it.
        cut = edit.overflowed || (cut && !edit.changed);
        // Keys other than Enter and Esc just continue the editing, with text, cursor and `cut`
        // kept.
        if (key != Key::enter) continue;
        if (!cut) break;
        show_error(" The model does not fit in " + std::to_string(MAX_FORMULA_LENGTH) +
                   " characters; shorten it to go on ");
    }
    formula = {.text = edit.text, .cursor = static_cast<std::size_t>(edit.cursor)};
    return true;
}

}  // namespace

std::optional<Model> llm_parse_model(ModelFormula& formula, std::size_t factors) {
    const HelpPage help(MODEL_HELP);
    draw_screen();
    while (edit_formula(formula)) {
        const auto parsed = parse_model_formula(formula.text, factors);
        // The model is copied into the result, because the pointer leads into the local variant.
        if (const Model* model = std::get_if<Model>(&parsed)) return *model;
        const auto& error = std::get<FormulaError>(parsed);
        // The next round starts its cursor from this field, so the user lands on the place of the
        // error.
        formula.cursor = error.position;
        show_error(error.message);
    }
    return std::nullopt;
}

}  // namespace zem::loglinear
