/*
 * Fills the design from dialogs: first the variable lists, which give one between factor for each
 * independent variable, then the codes that form the factors' levels. Codes are matched to factors
 * by position, so the independent variables and the between factors must keep the same order.
 */
#include "modules/anova/setup/variables.hpp"

#include <algorithm>
#include <utility>

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {
namespace {

constexpr int MAX_INDEPENDENTS = 8;
constexpr int MAX_DEPENDENTS = 92;
constexpr int MAX_CODES = 50;

}  // namespace

void mnv_enter_variable_lists(Settings& settings) {
    if (!dat_has_data_file()) return refuse(" First define input file.");
    DesignSettings& stated = settings.stated;
    const std::vector<int> covariates = std::move(stated.selection.covariates);
    const std::size_t dependents = stated.selection.dependents.size();
    // Emptied before the dialog, so Esc leaves no design. What is needed later was taken out
    // above, and the list texts survive because they lie outside `stated`.
    stated = {};
    const TwoListRequest request{
        {{.title = "INDEPENDENT VARIABLES:",
          .maximum_count = MAX_INDEPENDENTS,
          .may_be_empty = true},
         {.title = "DEPENDENT VARIABLES:", .maximum_count = MAX_DEPENDENTS}}};
    const std::optional<TwoLists> lists = srg_select_two_lists(request, settings.list_texts);
    if (!lists) return;
    stated.selection = {.independents = lists->front(), .dependents = lists->back()};
    // The covariates stay for as many dependent variables, unless a list now holds one of them.
    const auto is_listed = [&](int variable) {
        return std::ranges::count(lists->front(), variable) +
                   std::ranges::count(lists->back(), variable) >
               0;
    };
    // With 4 dependent variables before and 4 different ones now the covariates can stay; with 5
    // they go.
    if (lists->back().size() == dependents && std::ranges::none_of(covariates, is_listed)) {
        stated.selection.covariates = covariates;
    }
    for (const int variable : stated.selection.independents) {
        stated.design.between.push_back({.name = out_squeeze_text(dat_variable(variable).name)});
    }
}

void mnv_enter_group_codes(DesignSettings& stated) {
    std::vector<Factor>& factors = stated.design.between;
    if (!dat_has_data_file()) return refuse(" First define input file.");
    if (factors.empty()) return refuse(" First select independent variables (press v).");
    // The result holds one list of codes for each variable; after Esc each factor loses the codes
    // it had.
    auto codes = sur_edit_group_codes(
        {.variables = stated.selection.independents, .most_groups = MAX_CODES}, stated.code_texts);
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i].codes = codes ? std::move((*codes)[i]) : std::vector<int>();
    }
}

}  // namespace zem::anova
