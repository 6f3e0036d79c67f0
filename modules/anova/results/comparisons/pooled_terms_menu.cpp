/*
 * Lets the user pool several effects into one term, choose the error it is tested against, and see
 * the test. The dialog edits a single AnovaPooledTerms through its two menu items and draws its
 * values from that same object. Once accepted, the terms are printed, passed to test_pooled_terms
 * and turned into the heading of the results. The error term moves through a cycle of three kinds,
 * and the customized kind is entered only with a non-empty list of error effects.
 */
#include "modules/anova/results/comparisons/pooled_terms_menu.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/listing/line_chars.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/design_line.hpp"
#include "modules/anova/results/effects/show_test.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/analyses/pooled_terms.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {
namespace {

constexpr std::string_view TITLE = "CUSTOMIZED (POOLED) EFFECT/ERROR TERM";
constexpr std::array<std::string_view, 10> EXPLANATION{
    "With this option you can specify pooled (combined) effects and error",
    "terms. Press E to select the effects that are to be tested as one.",
    "The test is made against the within-groups error, unless you press R",
    "and select the effects that are to be pooled into an error term.",
    "",
    "LATIN SQUARES (to 4 x 4; Greco-Latin 3 x 3): select the 3 main effects,",
    "press R, select any effect and <cr>, and press R again for \"SS-TOTAL",
    "MINUS CUSTOMIZED\": the square's residual. One factor alone against it has",
    "the other 2 in its error. Its F on the residual: (its SS from S / its df)",
    "over the error MS of the 3 pooled. The file needs a case for each cell.",
};
constexpr Rect FRAME{.row = 4, .column = 2, .width = 78, .height = 18};
constexpr int LAST_ROW = FRAME.row + FRAME.height - 1;
// The frame ends on row 4 + 18 - 1 = 21, so the two items stand on rows 18 and 19. The ten lines
// of explanation fill rows 7 to 16; an eleventh would still fit on row 17, but a twelfth would run
// into the first item.
constexpr int ITEM_ROW = LAST_ROW - 3;
constexpr int TEXT_COLUMN = FRAME.column + 3;
constexpr int VALUE_COLUMN = TEXT_COLUMN + 14;

/// The effects chosen, in the order of the design's list. Empty after Esc.
std::optional<std::vector<FactorSet>> mnv_select_effects(const Design& design,
                                                         std::string_view title,
                                                         std::span<const FactorSet> selected) {
    const std::vector<FactorSet> effects = mnv_list_effects(design.factor_count());
    // Ctrl-F1 gives order 1, Ctrl-F2 order 2 and so on, which relies on consecutive scan codes for
    // these keys. Ctrl-F3 thus flips the marks of the effects with three factors. Marks are
    // flipped one by one, so an effect that was already marked is unmarked. A key whose order
    // matches no effect changes nothing.
    const auto toggle_order = [&](Key key, std::vector<bool>& marks) {
        const int order = scan_code_of(key) - scan_code_of(Key::ctrl_f1) + 1;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (static_cast<int>(effects[i].count()) == order) marks[i].flip();
        }
    };
    MarkingList list{
        .title = title,
        .footer = " <Space Bar>-select/deselect;    <Ctrl> F1, F2,...Fx - all x-order effects ",
        .states_beside = true,
        .other_key = toggle_order};
    std::vector<bool> offered;
    for (const FactorSet effect : effects) {
        list.items.push_back(effect_label(effect));
        // Effects chosen earlier are offered as marked, so opening the list again edits the
        // selection instead of starting from nothing.
        offered.push_back(std::ranges::count(selected, effect) > 0);
    }

    const auto marks = mark_items(list, offered);
    // Esc gives no value, while a list accepted without marks gives an empty vector. The callers
    // depend on this difference.
    if (!marks) return std::nullopt;
    std::vector<FactorSet> chosen;
    for (const int index : marked_indexes(*marks)) {
        chosen.push_back(effects[index]);
    }
    return chosen;
}

// Esc keeps the old selection. Accepting an empty list clears it, and Enter is then held back
// again in ask_terms.
void edit_effect(const Design& design, AnovaPooledTerms& terms) {
    const auto chosen =
        mnv_select_effects(design, " BUILD EFFECT: Select/Deselect effects: ", terms.effects);
    if (chosen) terms.effects = *chosen;
}

// One press moves customized to total minus effect, and the next moves that to within. From
// within, the list of effects opens; Esc or an empty choice stays at within, so a customized error
// has at least one effect. The chosen error effects survive the other two kinds and are offered
// again when the list next opens.
void step_error(const Design& design, AnovaPooledTerms& terms) {
    if (terms.error_kind == PooledError::customized) {
        terms.error_kind = PooledError::total_minus_effect;
    } else if (terms.error_kind == PooledError::total_minus_effect) {
        terms.error_kind = PooledError::within;
    } else if (const auto chosen = mnv_select_effects(
                   design, " BUILD ERROR: Select/Deselect effects: ", terms.error_effects)) {
        terms.error_effects = *chosen;
        if (!chosen->empty()) terms.error_kind = PooledError::customized;
    }
}

/// What the dialog and the tables call an error term.
struct ErrorTexts {
    // Shown beside the error item in the dialog.
    std::string_view field;
    // Used in the heading of the results, where heading_of adds the effects of a customized error.
    std::string_view heading;
};

// The last return serves total_minus_effect without testing for it, so a new kind would get the
// same texts until it has a branch here.
ErrorTexts texts_of(PooledError kind) {
    if (kind == PooledError::within) return {"WITHIN", "ERROR: SS-Within"};
    if (kind == PooledError::customized) return {"CUSTOMIZED", "Pooled Error Term"};
    return {"SS-TOTAL MINUS CUSTOMIZED", "ERROR: SS-Total minus customized effect"};
}

void draw_dialog(const Design& design, const AnovaPooledTerms& terms) {
    mnv_show_design_line(design);
    con_draw_frame(FRAME, FrameStyle::single_line);
    con_put_text(FRAME.row + 1, TEXT_COLUMN, TITLE, Colour::highlight);
    con_draw_hline(U"├─┤"_cp, FRAME.row + 2, FRAME.column, FRAME.width);
    int row = FRAME.row + 3;
    for (const std::string_view line : EXPLANATION) {
        con_put_text(row++, TEXT_COLUMN, line);
    }
    const bool selected = !terms.effects.empty();
    con_put_text(ITEM_ROW, VALUE_COLUMN, selected ? "SELECTED" : "NOT SELECTED", Colour::value);
    con_put_text(ITEM_ROW + 1, VALUE_COLUMN, texts_of(terms.error_kind).field, Colour::value);
    con_put_text(LAST_ROW, 46,
                 selected ? " <cr>-cont.  <esc>-prev. " : " Specify effect;  <esc>-prev. ");
}

std::optional<AnovaPooledTerms> ask_terms(const Design& design) {
    AnovaPooledTerms terms;
    const Menu menu{.row = ITEM_ROW,
                    .column = TEXT_COLUMN,
                    .items = {{"e - Effect:", [&] { edit_effect(design, terms); }},
                              {"r - eRRor:", [&] { step_error(design, terms); }}}};
    // The items change the terms through references and the drawing reads them, so both work on
    // the same object. Enter is intercepted while no effect is selected, in step with the hint on
    // the bottom border.
    const MenuScreen screen{
        .menu = [&] { return menu; },
        .draw = [&] { draw_dialog(design, terms); },
        .ready = [] { return true; },
        .intercept = [&](Key key) { return key == Key::enter && terms.effects.empty(); }};
    MenuState state;
    if (dat_run_menu(screen, state) == MenuEnd::escape) return std::nullopt;
    return terms;
}

constexpr int MEMBER_COLUMN = 10;

// The heading shares the line of the first effect, so an empty list prints nothing at all, not
// even the heading.
void print_members(const Design& design, std::string_view heading,
                   std::span<const FactorSet> effects) {
    OutputLine line(heading);
    for (const FactorSet effect : effects) {
        line.put(MEMBER_COLUMN, effect_label(effect));
        // The names start two columns after a label of one character per factor: with 3 factors,
        // column 10 + 3 + 2 = 15.
        line.put(MEMBER_COLUMN + design.factor_count() + 2, factor_names(design, effect));
        // Hands over the filled line and leaves a blank one for the next effect, which drops the
        // heading after the first pass.
        out_print_line(std::exchange(line, {}));
    }
}

// Runs before the test is computed, so the specification is in the output even if the test then
// fails.
void print_terms(const Design& design, const AnovaPooledTerms& terms) {
    if (!out_output_on()) return;
    con_show_wait_text(LAST_ROW, TEXT_COLUMN, " Printing...");
    out_skip_lines();
    out_print_line(TITLE);
    print_members(design, "EFFECT:", terms.effects);
    if (terms.error_kind == PooledError::customized) {
        print_members(design, "ERROR:", terms.error_effects);
    } else {
        out_print_line(OutputLine("ERROR:").put(
            MEMBER_COLUMN, terms.error_kind == PooledError::within
                               ? "WITHIN-GROUPS SUMS OF SQUARES"
                               : "SUMS OF SQUARES TOTAL MINUS CUSTOMIZED EFFECT:"));
    }
    out_print_line(
        OutputLine().fill(1, out_control().page_width - 1, con_select_line_chars().horizontal));
}

std::string member_labels(std::span<const FactorSet> effects) {
    std::vector<std::string> labels;
    for (const FactorSet effect : effects) {
        labels.push_back(effect_label(effect));
    }
    return joined(labels, ", ");
}

TestHeading heading_of(const AnovaPooledTerms& terms) {
    TestHeading heading{.kind = TestKind::pooled,
                        .effect = "EFFECT: " + member_labels(terms.effects),
                        .error = std::string(texts_of(terms.error_kind).heading)};
    if (terms.error_kind == PooledError::customized) {
        heading.error += ": " + member_labels(terms.error_effects);
    }
    return heading;
}

}  // namespace

void mnv_specify_pooled_terms(const Analysis& analysis) {
    const HelpPage help(HELP_POOLED_TERMS);
    const std::optional<AnovaPooledTerms> terms = ask_terms(analysis.design());
    if (!terms) return;
    print_terms(analysis.design(), *terms);
    const Outcome<TestMatrices> test = test_pooled_terms(analysis.table, *terms);
    // The heading is built from the same terms that were tested. A failed outcome shows no
    // results.
    if (succeeded(test)) show_test(analysis, *test, heading_of(*terms));
}

}  // namespace zem::anova
