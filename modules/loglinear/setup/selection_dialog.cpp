/*
 * Runs the dialog for the automatic selection of a model: two significance levels and an optional
 * starting model. ask_selection_options keeps the options in a local object that the menu handlers
 * change and draw_dialog reads, so each redraw shows their present state. They reach the caller
 * only when the menu ends without Esc.
 */
#include "modules/loglinear/setup/selection_dialog.hpp"

#include <string_view>

#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/loglinear/setup/model_entry.hpp"
#include "modules/loglinear/setup/setting_field.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

// The default is read from SelectionLevels, so the field falls back to the same level that the
// dialog starts with. The hint is plain text beside the check in is_valid, and both must change
// together. Its row 24 lies just below the panel, which ends at row 23.
constexpr SettingField MODEL_FIT_FIELD{.at = {12, 17},
                                       .width = 7,
                                       .decimals = 4,
                                       .default_value = SelectionLevels{}.model_fit,
                                       .is_valid = is_valid_model_fit_level,
                                       .range_hint = "min = 0.05, max = 0.90 ",
                                       .hint_row = 24};

constexpr SettingField EFFECT_FIELD{.at = {18, 17},
                                    .width = 7,
                                    .decimals = 4,
                                    .default_value = SelectionLevels{}.effect,
                                    .is_valid = is_valid_effect_level,
                                    .range_hint = "min = 0.0001, max = 0.10 ",
                                    .hint_row = 24};

struct Explanation {
    int row;
    std::string_view text;
};

// The rows leave 12, 13, 18 and later free, as the menu items and their values stand at 12, 18 and
// 20.
constexpr Explanation EXPLANATIONS[] = {
    {10, "P(1) is the singificance level used to judge whether a model fits "},
    {11, "the data; model fits if P(Model) > p(1)."},
    {14, "P(2) is the significance level used to judge whether an effect"},
    {15, "or a set of effects in a model contributes significantly to the"},
    {16, "fit of the Model; an effect is included if the improvement in the"},
    {17, "fit is significant at the p(2) level."},
};

void draw_level(const SettingField& field, double level) {
    con_put_text(field.at.row, field.at.column, fixed_text(level, 5, 4), Colour::value);
}

void draw_dialog(const LoglinTable& table, const SelectionOptions& options) {
    draw_selection_frame(table);
    con_draw_arrow_marks(10, 1);
    for (const Explanation& line : EXPLANATIONS) {
        con_put_text(line.row, 10, line.text);
    }
    draw_level(MODEL_FIT_FIELD, options.levels.model_fit);
    draw_level(EFFECT_FIELD, options.levels.effect);
    // The text follows from whether a starting model is held; there is no separate flag to keep in
    // step.
    con_put_text(20, 36, options.start ? "user defined" : "automatic selection", Colour::value);
    draw_note(SELECTION_NOTE_ROW, " Press 1, 2, <cr>, or <esc> ");
}

}  // namespace

void draw_selection_frame(const LoglinTable& table) {
    // The height is one more than the note row, so the notes stand in the last row inside the
    // frame.
    draw_table_panel("Automatic Selection of Best Model ", table, SELECTION_NOTE_ROW + 1);
}

std::optional<SelectionOptions> ask_selection_options(const LoglinTable& table,
                                                      ModelFormula& formula) {
    SelectionOptions options;
    MenuState state;
    const auto edit_level = [&](const SettingField& field, double& level) {
        level = edit_setting(field, level, state);
    };
    const auto change_start = [&] {
        // The item works as a switch: with a starting model set it returns to automatic selection,
        // otherwise it asks for a formula. Esc in the formula editor gives an empty result, which
        // leaves the selection automatic.
        options.start =
            options.start ? std::nullopt : llm_parse_model(formula, table.factors.size());
    };
    // With a row step of 2 from row 12, the two empty items take rows 14 and 16. They put p(2) at
    // row 18, where EFFECT_FIELD has its value, and the starting model at row 20, where
    // draw_dialog writes its state.
    Menu menu{
        .row = MODEL_FIT_FIELD.at.row,
        .column = ITEM_COLUMN,
        .row_step = 2,
        .items = {{"1 - p(1):", [&] { edit_level(MODEL_FIT_FIELD, options.levels.model_fit); }},
                  {},
                  {},
                  {"2 - p(2):", [&] { edit_level(EFFECT_FIELD, options.levels.effect); }},
                  {"m - select a starting Model:", change_start}}};
    // The items stay the same throughout, so one menu is built and copied out. The defaults are
    // usable as they are, which is why the menu is ready at any time.
    const MenuScreen screen{.menu = [&] { return menu; },
                            .draw = [&] { draw_dialog(table, options); },
                            .ready = [] { return true; }};
    if (dat_run_menu(screen, state) == MenuEnd::escape) return std::nullopt;
    return options;
}

}  // namespace zem::loglinear
