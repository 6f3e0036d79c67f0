#include "modules/anova/results/comparisons/contrast_entry.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/analyses/planned_comparison.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/anova/stats/design/space_checks.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::anova {
namespace {

constexpr std::string_view BETWEEN_GROUPS = " (Between Groups)";
constexpr std::string_view WITHIN_SUBJECTS = " (Within Subjects)";

/// Empty for a level that stands for no single code.
std::optional<int> level_code(const Factor& factor, int level) {
    if (std::ssize(factor.codes) != factor.levels) return std::nullopt;
    return factor.codes[level];
}

std::optional<std::string> level_text_value(const Analysis& analysis, int factor, int level) {
    const auto code = level_code(analysis.design().factors[factor], level);
    if (!code) return std::nullopt;
    const auto text = code_text_value(dat_variable(analysis.selection.independents[factor]), *code);
    return text ? std::optional(std::string(trim(*text))) : std::nullopt;
}

std::string level_title(const Analysis& analysis, int factor, int level) {
    return level_text_value(analysis, factor, level).value_or("level_" + std::to_string(level + 1));
}

/// "2-5  HIGH": the level, its code and its text value, as far as it has them.
ContrastLevel single_level(const Analysis& analysis, int factor, int level) {
    std::string label = std::to_string(level + 1);
    if (const auto code = level_code(analysis.design().factors[factor], level)) {
        label += "-" + std::to_string(*code);
    }
    if (const auto text = level_text_value(analysis, factor, level)) label += "  " + *text;
    return {label, level_title(analysis, factor, level)};
}

/// "WOOL-A  TENSION-2" for every level combination of the factors.
std::vector<ContrastLevel> combined_levels(const Analysis& analysis, FactorSet set) {
    const Design& design = analysis.design();
    const std::vector<int> factors = factor_indexes(set);
    const std::vector<int> counts = design.levels_of(set);
    std::vector<ContrastLevel> combinations;
    for (int index = 0; index < combination_count(counts); ++index) {
        const std::vector<int> levels = level_combination(counts, index);
        std::vector<std::string> labels;
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const int code =
                level_code(design.factors[factors[i]], levels[i]).value_or(levels[i] + 1);
            labels.push_back(
                factor_name(design, factors[i]) + "-" +
                level_text_value(analysis, factors[i], levels[i]).value_or(std::to_string(code)));
            titles.push_back(level_title(analysis, factors[i], levels[i]));
        }
        const std::size_t half = titles.size() / 2;
        combinations.push_back({.label = joined(labels, "  "),
                                .title = joined(std::span(titles).subspan(half), " "),
                                .upper_title = joined(std::span(titles).first(half), " ")});
    }
    return combinations;
}

ContrastLevel control_group_level() {
    return {"Isolated control group ", "Control"};
}

std::string table_title(const Design& design, FactorSet factors, std::string_view kind) {
    return "Contrasts, Factor: " + factor_names(design, factors) + std::string(kind);
}

/// The last factor of the within phase may have as many contrasts as levels. With several
/// variables to an occasion, they are that last factor.
int most_contrasts(const Design& design, int factor) {
    const bool ends_within_phase = factor >= design.between_count &&
                                   factor + 1 == design.factor_count() &&
                                   design.measures() + design.covariates_per_occasion() == 1;
    return std::max(1, design.factors[factor].levels - (ends_within_phase ? 0 : 1));
}

std::optional<int> ask_count(const Design& design, const ContrastRequest& request) {
    con_put_text(CONTRAST_ENTRY_ROW, 2, request.question);
    const SetupField field{.row = CONTRAST_ENTRY_ROW,
                           .column = con_get_position().column,
                           .width = 4,
                           .message_at = {CONTRAST_ENTRY_ROW, 66}};
    for (;;) {
        const std::optional<int> count = con_edit_number(field, 1);
        if (!count) return std::nullopt;
        if (*count < 1 || *count > request.most_contrasts) {
            refuse(" Invalid number of contrasts ");
        } else if (!contrast_set_fits(design, *count, static_cast<int>(request.levels.size()))) {
            refuse(" CANNOT EVALUATE THIS MANY SIMULTANEOUS CONTRAST VECTORS ");
        } else {
            return count;
        }
    }
}

/// The levels one below another, each with the field of its coefficient. The list scrolls.
class CoefficientWindow {
public:
    explicit CoefficientWindow(const ContrastRequest& request) : request_(request) {
        for (const ContrastLevel& level : request.levels) {
            label_width_ = std::max(label_width_, static_cast<int>(level.label.size()));
        }
        label_width_ = std::min(label_width_, WIDEST_LABEL);
    }

    /// False after Esc.
    bool enter(std::span<double> coefficients) const {
        const int count = static_cast<int>(coefficients.size());
        ListAxis view{.total = count, .visible = std::min(count, MOST_ROWS)};
        std::vector<std::string> typed(count);
        for (int level = 0; level < count; ++level) {
            view.move_to(level);
            draw(view, typed);
            const auto value = con_edit_number(field(level - view.first_visible), 0.0);
            if (!value) return false;
            coefficients[level] = *value;
            typed[level] = coefficient_text(*value);
        }
        return true;
    }

private:
    static constexpr int TOP = CONTRAST_ENTRY_ROW + 4;
    static constexpr int MOST_ROWS = 11;
    static constexpr int FIELD_WIDTH = 10;
    static constexpr int WIDEST_LABEL = 62;

    static std::string coefficient_text(double value) {
        return con_format_real(value, {.width = FIELD_WIDTH,
                                       .decimals = value == std::trunc(value) ? 0 : 6,
                                       .left_justified = true,
                                       .whole_without_point = true});
    }

    SetupField field(int line) const {
        return {.row = TOP + 1 + line,
                .column = label_width_ + 6,
                .width = FIELD_WIDTH,
                .message_at = {CONTRAST_ENTRY_ROW + 2, 66}};
    }

    void draw(const ListAxis& view, std::span<const std::string> typed) const {
        const int title_width = static_cast<int>(request_.window_title.size());
        const int width = std::max(label_width_ + FIELD_WIDTH + 2, title_width) + 4;
        con_clear_to_bottom(TOP);
        con_draw_frame({TOP, 2, width, view.visible + 2}, FrameStyle::single_line);
        con_put_text(TOP, 4, request_.window_title, Colour::highlight);
        for (int line = 0; line < view.visible; ++line) {
            const int level = view.first_visible + line;
            const SetupField place = field(line);
            con_put_text(place.row, 4, padded(request_.levels[level].label, label_width_));
            con_put_text(place.row, place.column, typed[level], Colour::value);
        }
        draw_if_cut(request_.levels[view.current].label, TOP + view.visible + 2);
    }

    /// The cell of a design of many factors is named in full under the window.
    void draw_if_cut(std::string_view label, int row) const {
        if (std::ssize(label) <= label_width_) return;
        for (std::size_t start = 0; start < label.size(); start += SCREEN_COLUMNS) {
            con_put_text(row++, 1, label.substr(start, SCREEN_COLUMNS));
        }
    }

    const ContrastRequest& request_;
    int label_width_ = 0;
};

}  // namespace

ContrastRequest factor_request(const Analysis& analysis, int factor) {
    const Design& design = analysis.design();
    const std::string name = factor_name(design, factor);
    const int levels = design.factors[factor].levels;
    const bool between = factor < design.between_count;
    ContrastRequest request{.question = "How many contrasts for factor " + name + "? ",
                            .most_contrasts = most_contrasts(design, factor),
                            .window_title = between
                                                ? " Levels for factor " + name + " (level-code) "
                                                : " Within factor " + name + " has " +
                                                      std::to_string(levels) + " levels ",
                            .table_title = table_title(design, FactorSet().set(factor),
                                                       between ? BETWEEN_GROUPS : WITHIN_SUBJECTS)};
    for (int level = 0; level < levels; ++level) {
        request.levels.push_back(single_level(analysis, factor, level));
    }
    if (between && design.between_count == 1 && design.control_group_code) {
        request.levels.push_back(control_group_level());
    }
    return request;
}

ContrastRequest groups_request(const Analysis& analysis) {
    const Design& design = analysis.design();
    ContrastRequest request{
        .question = "How many contrasts for the BETWEEN factors? ",
        .most_contrasts = static_cast<int>(anova_sizes(design).between_df) + 1,
        .window_title = " Between factors-level ",
        .levels = combined_levels(analysis, design.between_factors()),
        .table_title = table_title(design, design.between_factors(), BETWEEN_GROUPS)};
    if (design.control_group_code) request.levels.push_back(control_group_level());
    return request;
}

ContrastRequest occasions_request(const Analysis& analysis) {
    const Design& design = analysis.design();
    return {.question = "How many contrasts for the WITHIN factors? ",
            .most_contrasts = static_cast<int>(anova_sizes(design).within_df) + 1,
            .window_title = " Within factors-level ",
            .levels = combined_levels(analysis, design.within_factors()),
            .table_title = table_title(design, design.within_factors(), WITHIN_SUBJECTS)};
}

ContrastRequest measures_request(const Analysis& analysis) {
    ContrastRequest request{.question = "How many contrasts for the dependent variables? ",
                            .most_contrasts = analysis.design().measures(),
                            .window_title = " Dep. ",
                            .table_title = "Contrasts for Dependent Variables"};
    for (int measure = 0; measure < analysis.design().measures(); ++measure) {
        const std::string name = measure_name(analysis, measure);
        request.levels.push_back({name, name, "Depend."});
    }
    return request;
}

std::optional<Matrix> mnv_enter_contrasts(const Design& design, const ContrastRequest& request) {
    con_clear_to_bottom(CONTRAST_ENTRY_ROW);
    const std::optional<int> count = ask_count(design, request);
    if (!count) return std::nullopt;

    Matrix contrasts(*count, static_cast<int>(request.levels.size()));
    const CoefficientWindow window(request);
    for (int row = 0; row < contrasts.rows(); ++row) {
        con_put_text(CONTRAST_ENTRY_ROW + 2, 2,
                     "Enter the " + std::to_string(contrasts.columns()) +
                         " coefficients for contrast " + std::to_string(row + 1));
        if (!window.enter(contrasts.row(row))) return std::nullopt;
    }
    return contrasts;
}

}  // namespace zem::anova
