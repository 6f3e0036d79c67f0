#include "modules/anova/results/comparisons/discriminant_tables.hpp"

#include <string>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/figure_text.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {
namespace {

std::string percent_text(double percent) {
    return con_format_real(percent, {.width = 6, .decimals = 2, .left_justified = true});
}

std::string root_line(int number, const DiscriminantFunction& function) {
    const std::string root = figure_text(function.root);
    return "LATENT ROOT " + std::to_string(number) + " = " + std::string(trim(root));
}

std::string share_line(const DiscriminantFunction& function) {
    return "(% explained = " + percent_text(function.percent) +
           ") (cumulative % = " + percent_text(function.cumulative_percent) + ")";
}

ResultsSheetCall coefficient_table(int number, const DiscriminantFunction& function,
                                   std::span<const std::string> names, const TestHeading& heading) {
    ResultsSheetCall sheet{
        .titles = {root_line(number, function), share_line(function), heading.effect},
        .label_heading = {"variable"},
        .columns = {{"  Raw   ", "Coeffic."}, {"Standard", "Coeffic."}}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        sheet.rows.push_back({names[i], {function.raw[i], function.standardized[i]}});
    }
    return sheet;
}

}  // namespace

std::vector<DiscriminantFunction> mnv_show_discriminant_functions(const Analysis& analysis,
                                                                  const TestMatrices& test,
                                                                  const TestHeading& heading) {
    const auto functions = discriminant_functions(test);
    if (!functions) {
        refuse(" MATRIX NEAR SINGULAR; cannot be inverted ");
        mnv_show_message_wait("Disc. Functions cannot be computed");
        return {};
    }
    const std::vector<std::string> names = test_variable_names(analysis, test);
    int number = 0;
    for (const DiscriminantFunction& function : *functions) {
        out_show_results_sheet(coefficient_table(++number, function, names, heading));
    }
    return *functions;
}

}  // namespace zem::anova
