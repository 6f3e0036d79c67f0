#include "modules/anova/results/comparisons/contrast_tables.hpp"

#include <string>

#include "modules/anova/results/names.hpp"

namespace zem::anova {
namespace {

constexpr int COEFFICIENT_DECIMALS = 4;

std::string contrast_label(int index) {
    return "C." + std::to_string(index + 1);
}

SheetColumn coefficient_column(std::string upper_title, std::string lower_title) {
    return {.upper_title = std::move(upper_title),
            .lower_title = std::move(lower_title),
            .decimals = COEFFICIENT_DECIMALS};
}

/// A product with 0 may be -0, which must not show a sign.
SheetRow coefficient_row(std::string label, std::span<const double> coefficients) {
    SheetRow row{.label = std::move(label)};
    for (const double coefficient : coefficients) {
        row.cells.emplace_back(coefficient == 0 ? 0.0 : coefficient);
    }
    return row;
}

}  // namespace

ResultsSheetCall contrast_set_table(const ContrastRequest& request, const Matrix& contrasts) {
    ResultsSheetCall sheet{.titles = {request.table_title}};
    for (const ContrastLevel& level : request.levels) {
        sheet.columns.push_back(coefficient_column(level.upper_title, level.title));
    }
    for (int row = 0; row < contrasts.rows(); ++row) {
        sheet.rows.push_back(coefficient_row(contrast_label(row), contrasts.row(row)));
    }
    return sheet;
}

ResultsSheetCall between_summary_table(const Analysis& analysis, const Matrix& between) {
    ResultsSheetCall sheet = contrast_set_table(groups_request(analysis), between);
    sheet.titles = {"Summary of Contrasts", "Between-Groups"};
    return sheet;
}

ResultsSheetCall within_summary_table(const Analysis& analysis, const Matrix& within) {
    ResultsSheetCall sheet{.titles = {"Summary of Contrasts", "Within-Subjects"},
                           .label_heading = {"variable"}};
    for (int row = 0; row < within.rows(); ++row) {
        sheet.columns.push_back(coefficient_column("", contrast_label(row)));
    }
    for (int variable = 0; variable < within.columns(); ++variable) {
        sheet.rows.push_back(
            coefficient_row(variable_name(analysis, variable), within.column(variable)));
    }
    return sheet;
}

}  // namespace zem::anova
