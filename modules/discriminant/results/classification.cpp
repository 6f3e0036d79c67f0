/*
 * Carries out the classification items: the functions, the matrix, the listing by case and the
 * saving by case. The functions come from the model alone. The other three settle their options
 * first, then build a classifier from the model and the prior probabilities and run it over the
 * cases. Listing and saving only supply callbacks and leave the pass to the shared case routines.
 * The options are kept in the choices of the context, so they must be read after the question that
 * may change them.
 */
#include "modules/discriminant/results/classification.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/common/results/group_label.hpp"
#include "modules/discriminant/data/classification_pass.hpp"
#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/case_listing.hpp"
#include "modules/discriminant/results/case_saving.hpp"
#include "modules/discriminant/results/classification_tables.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/setup/classify_options.hpp"
#include "modules/discriminant/setup/saved_statistic.hpp"
#include "modules/discriminant/stats/classification_matrix.hpp"
#include "modules/discriminant/stats/classifier.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {
namespace {

constexpr std::string_view NO_CASES = " NO VALID CASES; edit selection condition (F8) ";
constexpr Position STATUS_AT{23, 5};

// The size is checked before the options are asked for, so nobody fills them in for an analysis
// that does not fit. On false the callers just return, since a refusal has already shown its
// message.
bool confirm_options(const StepContext& context) {
    if (!classification_fits(context.spec.design())) {
        refuse(TOO_MANY_VARIABLES);
        return false;
    }
    return dsc_edit_classify_options(context.choices.priors, context.model.data(),
                                     context.labels.groups);
}

/// Without the code where the length of a name would cut it to another.
std::string group_name(const std::string& number, int code) {
    // Group number 2 with code 15 gives Gr2_15, which has six characters. If that were longer than
    // a short name may be, the name would be Gr2. The group number keeps such names apart.
    const std::string name = "Gr" + number + "_" + std::to_string(code);
    return std::ssize(name) <= SHORT_NAME_LENGTH ? name : "Gr" + number;
}

std::vector<std::string> saved_names(CaseStatistic statistic, const DiscrimSpec& spec) {
    // The grouping variable must be set here, as it is used without a test.
    const Variable& grouping = dat_variable(*spec.grouping_variable);
    std::vector<std::string> names;
    for (const int code : spec.codes) {
        // One name is added in each turn, so the size plus one is the number of the group,
        // starting at 1.
        const std::string number = std::to_string(names.size() + 1);
        // For classifications the number is a rank and not a group: Class_1 is for the group
        // ranked first. For the other statistics the name belongs to a group and is the text value
        // of its code, where there is one.
        names.push_back(statistic == CaseStatistic::classifications
                            ? "Class_" + number
                            : code_text_value(grouping, code).value_or(group_name(number, code)));
    }
    return names;
}

std::vector<double> saved_values(CaseStatistic statistic, const Classification& result,
                                 std::span<const int> codes) {
    // Distances and posterior probabilities stay in the order of the groups, which is also the
    // order of their names.
    if (statistic == CaseStatistic::distances) return result.squared_distances;
    if (statistic == CaseStatistic::posteriors) return result.posteriors;
    std::vector<double> ranked_codes;
    // The ranking holds positions of groups, and the file gets their codes. With the codes 10, 20,
    // 30 and the ranking 2, 0, 1 the saved values are 30, 10, 20.
    for (const int group : result.ranking) {
        ranked_codes.push_back(codes[group]);
    }
    return ranked_codes;
}

}  // namespace

void dsc_show_class_functions(const StepContext& context) {
    const HelpPage help(HELP_CLASSIFICATION);
    show_tables(classification_function_tables(context.model, context.labels));
}

void show_classification_matrix(const StepContext& context) {
    const HelpPage help(HELP_CLASSIFICATION);
    if (!confirm_options(context)) return;
    // The priors are fetched after the options have been confirmed, because that box may have
    // changed them.
    const std::vector<double> priors = context.priors();
    con_show_status_text(STATUS_AT.row, STATUS_AT.column, STARTING);
    const std::optional<ClassificationMatrix> matrix = dsc_classify_cases(
        context.reader(), Classifier(context.model, priors), context.model.data().groups());
    // No matrix means that the pass gave no result to show, so the item ends without a table.
    if (!matrix) return;
    // No case and a single case have messages of their own; the table appears from two cases on.
    if (matrix->cases() == 0) return refuse(NO_CASES);
    if (matrix->cases() == 1) return refuse(" Insufficient number of valid cases... ");
    show_table(classification_matrix_table(*matrix, priors, context.labels));
}

void list_case_statistic(const StepContext& context, CaseStatistic statistic) {
    const HelpPage help(HELP_CLASSIFICATION);
    if (!confirm_options(context)) return;
    const std::vector<double> priors = context.priors();
    // One classifier serves the whole listing. The row callback refers to it, so it has to live
    // until the listing returns.
    const Classifier classifier(context.model, priors);
    const auto row_of = [&](const Observation& seen) {
        SheetRow row = case_results_row(statistic, classifier.classify(seen.values), seen.group,
                                        context.labels);
        // The row arrives without a label, because the routine that builds it gets the result and
        // not the case.
        row.label = case_label(*seen.source);
        return row;
    };
    // The extra column is for the asterisk of a wrongly classified case. It is counted here
    // because wider labels can leave room for fewer rows in a chunk.
    const int marked_label_length = case_label_length() + 1;
    dsc_list_case_results(
        context.reader(),
        {.sheet = case_results_sheet(statistic, priors, context.labels),
         .rows_per_chunk = classified_cases_per_chunk(context.spec.design(), marked_label_length),
         .row_of = row_of,
         .wants_more = [] { return ask_for_more("MORE? "); },
         .no_cases_message = NO_CASES,
         .status_at = STATUS_AT});
}

void save_case_statistic(const StepContext& context) {
    const HelpPage help(HELP_SAVING);
    const std::optional<std::vector<int>> kept =
        dsc_select_saved_statistic(context.choices, context.model.data(), context.labels.groups);
    if (!kept) return;
    // Saving has its own size limit, tested once the user has made the choice and before anything
    // is classified.
    if (!saved_classification_fits(context.spec.design())) return refuse(TOO_MANY_VARIABLES);
    // The dialog above stores the chosen statistic in the choices, so it must not be read any
    // earlier.
    const CaseStatistic statistic = context.choices.saved_statistic;
    const Classifier classifier(context.model, context.priors());
    const auto values_of = [&](const Observation& seen) {
        return saved_values(statistic, classifier.classify(seen.values), context.spec.codes);
    };
    // The names and the values are made for the same statistic and the same list of codes. This
    // keeps each value under its own name.
    CaseSaving saving{.kept_variables = *kept,
                      .new_names = saved_names(statistic, context.spec),
                      .values_of = values_of,
                      .no_cases_message = NO_CASES};
    // Group codes read as they do in the file they came from.
    if (statistic == CaseStatistic::classifications) {
        // Only classifications hold group codes. Distances and probabilities are plain figures, so
        // their text values stay empty.
        saving.new_text_values = dat_variable(*context.spec.grouping_variable).text_values;
    }
    dsc_save_case_results(context.reader(), saving);
}

}  // namespace zem::discriminant
