/*
 * Writes the names of the chosen variables into fixed rows, cutting a list that does not fit, and
 * boxes the factors with their level counts. Both public functions read the settings without
 * changing them and draw nothing when there is nothing to show.
 */
#include "modules/anova/setup/selection_summary.hpp"

#include <algorithm>

#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"

namespace zem::anova {
namespace {

constexpr int HEADING_COLUMN = 48;
constexpr int LAST_COLUMN = 78;
constexpr std::string_view CUT_MARK = "....";

/// The names flow from behind the heading over so many rows.
void show_names(int row, int rows, std::string_view heading, const std::vector<int>& variables) {
    con_put_text(row, HEADING_COLUMN, heading);
    const int last_row = row + rows - 1;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const std::string name = " " + std::string(trim(dat_variable(variables[i]).name));
        const auto room = [] { return LAST_COLUMN + 1 - con_get_position().column; };
        if (std::ssize(name) > room() && row < last_row) con_set_position(++row, HEADING_COLUMN);
        // On the last row a name with successors must leave four columns, so that the mark still
        // fits later. From column 70 there are 9 columns: a 7-character name is written if it ends
        // the list, but gives way to the mark if more follow, as 7 + 4 > 9.
        const bool may_be_cut = row == last_row && i + 1 < variables.size();
        if (std::ssize(name) + (may_be_cut ? std::ssize(CUT_MARK) : 0) > room()) {
            return con_write_text(CUT_MARK, Colour::value);
        }
        con_write_text(name, Colour::value);
    }
}

constexpr int BOX_COLUMN = 61;
constexpr int BOX_WIDTH = 19;

/// The heading stands on the rule at `row`. Returns the row below the last factor.
int list_levels(int row, std::string_view heading, const std::vector<Factor>& factors) {
    if (factors.empty()) return row;
    con_put_text(row++, BOX_COLUMN + 2, heading);
    for (const Factor& factor : factors) {
        // A factor with 6 codes and `levels` 3 shows 6, but 3 once it is nested.
        const bool by_codes = !factor.codes.empty() && factor.nested_in.none();
        const std::int64_t levels = by_codes ? std::ssize(factor.codes) : factor.levels;
        con_put_text(row++, BOX_COLUMN + 2, padded(factor.name, 8) + con_format_integer(levels, 7),
                     Colour::value);
    }
    return row;
}

}  // namespace

void mnv_show_variable_summary(const AnovaSelection& selection) {
    if (selection.dependents.empty()) return;
    show_names(4, 2, "Dependent:", selection.dependents);
    show_names(6, 1, "Independent:", selection.independents);
    show_names(7, 1, "Covariates:", selection.covariates);
}

void mnv_show_factor_levels(const DesignSettings& stated) {
    constexpr int FIRST_ROW = 8;
    constexpr int LAST_ROW = 18;
    // While codes are lacking the between factors are left out, and the box may hold the within
    // factors alone.
    const std::vector<Factor> between =
        stated.lacks_codes() ? std::vector<Factor>() : stated.design.between;
    const std::vector<Factor>& within = stated.design.within;
    if (between.empty() && within.empty()) return;
    const bool both = !between.empty() && !within.empty();
    const int height = static_cast<int>(between.size() + within.size()) + (both ? 3 : 2);
    // The box starts on row 8 but moves up when it would pass row 18: 8 between factors and 1
    // within factor need 12 rows, so it starts on row 7.
    const Rect box{std::min(FIRST_ROW, LAST_ROW + 1 - height), BOX_COLUMN, BOX_WIDTH, height};
    con_fill_rect(box);
    con_draw_frame(box, FrameStyle::single_line);
    const int next_row = list_levels(box.row, "Variable Levels", between);
    // The rule comes first because the second heading is written over it.
    if (both) con_draw_hline(U"├─┤"_cp, next_row, BOX_COLUMN, BOX_WIDTH);
    list_levels(next_row, " Factor  Levels", within);
}

}  // namespace zem::anova
