/*
 * Turns the means of one effect into the sheets of the post-hoc comparisons. post_hoc_problem
 * gathers the names, labels, means and error for one dependent variable, and the two table
 * functions take that problem with a method. Labels and means are matched by index, so both must
 * stay in the order of the rows of the means table. The functions return sheets and leave showing
 * them to the caller.
 */
#include "modules/anova/results/comparisons/post_hoc_tables.hpp"

#include <algorithm>
#include <utility>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/results/figure_text.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/analyses/post_hoc_means.hpp"
#include "modules/common/results/p_level_column.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {
namespace {

// The name of the variable is appended directly, so each title ends in a space. The switch has no
// default, which lets a compiler warn about a method without a title.
std::string_view method_title(PostHocMethod method) {
    switch (method) {
        case PostHocMethod::lsd:
            return "LSD TEST; variable ";
        case PostHocMethod::newman_keuls:
            return "Newman-Keuls test; ";
        case PostHocMethod::duncan:
            return "Duncan test; ";
        case PostHocMethod::scheffe:
            return U"Sheffé test; variable "_cp;
        case PostHocMethod::tukey:
            return "Tukey LSD test; variable ";
        case PostHocMethod::tukey_unequal_n:
            return "Unequal N LSD; variable ";
    }
    return {};
}

// Indexes count from 0 and the numbers shown from 1, so index 1 becomes "{2}".
std::string mean_number(int index) {
    return "{" + std::to_string(index + 1) + "}";
}

// A mean without cases is passed on as no value, so that its stored number is not shown as if it
// were a result.
std::string mean_text(const ComparedMean& mean) {
    return figure_text(mean.count > 0 ? std::optional(mean.mean) : std::nullopt);
}

}  // namespace

PostHocProblem post_hoc_problem(const Analysis& analysis, const Effect& effect,
                                const TestMatrices& test, const MeansTable& means, int measure) {
    PostHocMeans compared = post_hoc_means(analysis.table, effect, test, means, measure);
    PostHocProblem problem{.variable = measure_name(analysis, measure),
                           .effect_name = mnv_write_effect_name(analysis.design(), effect),
                           .level_heading = level_heading(analysis, means.factors),
                           .means = std::move(compared.means),
                           .error = std::move(compared.error)};
    // Labels follow the rows of the means table, which gives label i to mean i.
    for (const MeansRow& row : means.rows) {
        problem.labels.push_back(level_labels(analysis, means.factors, row.levels));
    }
    return problem;
}

ResultsSheetCall probability_table(const PostHocProblem& problem, PostHocMethod method) {
    const PostHocTable table =
        mnv_compute_post_hoc_probabilities(method, problem.means, problem.error);
    ResultsSheetCall sheet{.titles = {std::string(method_title(method)) + problem.variable,
                                      "Probabilities for Post-Hoc Tests", problem.effect_name},
                           .label_heading = {problem.level_heading}};
    // Starting from the heading keeps the numbers clear of it when it is longer than the labels.
    // With a longest text of 12 characters, labels are padded to 13 and the numbers line up after
    // them.
    std::size_t label_width = problem.level_heading.size();
    for (const std::string& label : problem.labels) {
        label_width = std::max(label_width, label.size());
    }
    // Rows and columns are built in one pass over the ranking, so the table is square and both run
    // in the same order. If order is {2, 0, 1}, the first row and the first column belong to mean
    // "{3}".
    for (std::size_t i = 0; i < table.order.size(); ++i) {
        const int mean = table.order[i];
        sheet.columns.push_back(p_level_column(mean_number(mean), mean_text(problem.means[mean])));
        SheetRow row{.label = padded(problem.labels[mean], static_cast<int>(label_width) + 1) +
                              mean_number(mean)};
        row.cells.assign(table.p[i].begin(), table.p[i].end());
        // Blanks the diagonal, where a mean meets itself. This must follow the assignment, which
        // fills the whole row. For a mean without cases the cell from the computed table is kept.
        if (problem.means[mean].count > 0) row.cells[i] = Mark::blank;
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

ResultsSheetCall critical_range_table(const PostHocProblem& problem, PostHocMethod method,
                                      double alpha) {
    // Any method other than Duncan is titled Newman-Keuls, so callers should pass only these two;
    // the menu checks is_multiple_range_test first.
    const std::string name = method == PostHocMethod::duncan ? "Duncan Test" : "Newman-Keuls Test";
    ResultsSheetCall sheet{.titles = {name + " Critical Ranges; p = " +
                                          con_format_real(alpha, {.width = 5, .decimals = 3}),
                                      problem.effect_name + "; variable " + problem.variable},
                           .columns = {{"Critical", "Range"}}};
    for (const auto range : mnv_critical_ranges(method, problem.means, problem.error, alpha)) {
        // A step holds the range of so many means: the first, of two, is "Step 2".
        sheet.rows.push_back({"Step " + std::to_string(sheet.rows.size() + 2), {range}});
    }
    return sheet;
}

}  // namespace zem::anova
