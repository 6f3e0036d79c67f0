/*
 * Works out the canonical scores of the observations in a pass over the data file and hands them
 * to the case listing or to the case saver. Both ways use the same scoring helper, so a listed
 * score and a saved one come from the same calculation. The scorer arrives in the request, already
 * set up for the chosen kind of scores. The callbacks borrow the request, which must therefore
 * outlive the pass.
 */
#include "modules/discriminant/results/canonical_cases.hpp"

#include <vector>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/common/results/matrix_sheet.hpp"
#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/results/case_listing.hpp"
#include "modules/discriminant/results/case_saving.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/setup/kept_variables.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {
namespace {

// The scores come back in the order of the roots, counted from 0. The listed cells and the saved
// variables both rely on that order.
std::vector<double> dsc_compute_canonical_scores(const CanonicalScorer& scorer,
                                                 const Observation& seen) {
    std::vector<double> scores(scorer.roots());
    for (int root = 0; root < scorer.roots(); ++root) {
        scores[root] = scorer.score(root, seen.values);
    }
    return scores;
}

ResultsSheetCall scores_sheet(const ScoreRequest& request) {
    std::vector<std::string> titles = root_labels(request.scorer.roots());
    // The group title goes in front because each row starts with its group cell. With two roots a
    // row holds the group, the first score and the second.
    titles.insert(titles.begin(), " Group  ");
    return dsc_empty_sheet({.titles = {request.kind_text() + " Canonical Scores"},
                            .label_heading = "Case    ",
                            .column_titles = titles,
                            .label_width = case_label_length()});
}

}  // namespace

void list_scores(const ScoreRequest& request) {
    const std::vector<std::string>& groups = request.context.labels.groups;
    const auto row_of = [&](const Observation& seen) {
        const std::vector<double> scores = dsc_compute_canonical_scores(request.scorer, seen);
        // An observation without a group is still scored; only its group cell falls back to
        // dashes.
        SheetRow row{.label = case_label(*seen.source),
                     .cells = {seen.group ? groups[*seen.group] : std::string("  ----  ")}};
        row.cells.insert(row.cells.end(), scores.begin(), scores.end());
        return row;
    };
    dsc_list_case_results(request.context.reader(),
                          {.sheet = scores_sheet(request),
                           .rows_per_chunk = scored_cases_per_chunk(request.scorer.roots()),
                           .row_of = row_of,
                           .wants_more = [] { return ask_for_more("MORE ? "); },
                           .no_cases_message = NO_SCORED_CASES});
}

void save_scores(const ScoreRequest& request) {
    const HelpPage help(HELP_SAVING);
    const auto kept = ask_kept_variables("CANONICAL SCORES", request.scorer.roots());
    // Without an answer nothing else happens, and no file name is asked for.
    if (!kept) return;
    CaseSaving saving{.kept_variables = *kept, .no_cases_message = NO_SCORED_CASES};
    // Names count from 1 and the scorer from 0, so Root_1 holds the score of root 0. There must be
    // as many names as scores.
    for (int root = 1; root <= request.scorer.roots(); ++root) {
        saving.new_names.push_back("Root_" + std::to_string(root));
    }
    saving.values_of = [&](const Observation& seen) {
        return dsc_compute_canonical_scores(request.scorer, seen);
    };
    dsc_save_case_results(request.context.reader(), saving);
}

}  // namespace zem::discriminant
