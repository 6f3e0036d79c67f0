/*
 * Runs the results screen for a comparison of several groups. The entry function derives the
 * groups and the comparison once, and the test line, the listing and the menu's pages all read
 * those same objects. The test line is a template with blanks, and the figures are placed over it
 * by offset, so screen and listing share one layout. The menu's actions and the drawing callbacks
 * hold references to locals of the entry function, so they are valid only while that function
 * runs.
 */
#include "modules/survival/results/several_group_results.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/survival/life_table/results/results_screen.hpp"
#include "modules/survival/results/group_survival.hpp"
#include "modules/survival/results/paging.hpp"
#include "modules/survival/results/several_group_pages.hpp"

namespace zem::survival {
namespace {

// Only the sheet of times and scores is cut into pages, since its length grows with the
// observations and not with the groups.
constexpr std::size_t ROWS_PER_PAGE = 800;

/// A figure of the test, and how far it stands from the start of the test's line.
struct TestFigure {
    // Counted from the first character of the form, so that the same figure can stand at one
    // column on the screen and at another in the listing.
    int offset;
    std::string text;
};

// Both forms keep "p = " at offset 37, so p has one place whichever is used. An empty df selects
// the Z form.
std::string_view test_form(const GroupComparison& comparison) {
    return comparison.df ? "Chi-square =               df =      p = "
                         : "         Z =                         p = ";
}

// Each offset is the first blank after its label: "Chi-square = " is 13 characters long, and "p =
// " begins at 37, which puts p at 41. A change to the text of either form must be matched here.
// Without a significance both optionals are empty, and the formatters still supply a text for each
// place.
std::vector<TestFigure> test_figures(const GroupComparison& comparison) {
    const auto& test = comparison.significance;
    const auto statistic = test ? std::optional(test->statistic) : std::nullopt;
    const auto p = test ? std::optional(test->p) : std::nullopt;
    std::vector<TestFigure> figures{{13, figure_text(statistic, 8)},
                                    {41, con_format_p_level(p, {.width = 7, .decimals = 5})}};
    // "df = " begins at offset 27, hence 32. The Z form has no such label, so nothing is added for
    // it.
    if (comparison.df) figures.push_back({32, con_format_integer(*comparison.df, 2)});
    return figures;
}

void draw_test(const GroupComparison& comparison) {
    constexpr Position AT{10, 6};
    // The form has to go first: its blanks cover the places of the figures and would wipe them out
    // if it were written later.
    con_put_text(AT.row, AT.column, test_form(comparison));
    for (const TestFigure& figure : test_figures(comparison)) {
        con_put_text(AT.row, AT.column + figure.offset, figure.text, Colour::value);
    }
}

void print_test(const GroupComparison& comparison) {
    constexpr int COLUMN = 3;
    OutputLine line;
    line.put(COLUMN, test_form(comparison));
    for (const TestFigure& figure : test_figures(comparison)) {
        line.put(COLUMN + figure.offset, figure.text);
    }
    // The form and its figures are gathered in one line and printed together, because the listing
    // is written line by line. With the form at column 3 the statistic stands at 16.
    out_print_line(line);
    out_skip_lines();
}

// The scores are worked out again each time the item is chosen, unlike the group sums, which come
// from the stored comparison.
void show_times_and_scores(const Sample& sample, std::span<const Group> groups) {
    show_in_pages(times_and_scores_sheet(list_group_scores(sample.observations), groups),
                  ROWS_PER_PAGE);
}

void show_descriptives(const Sample& sample, std::span<const Group> groups) {
    const auto show_histogram = [&](int row, int, SeriesClass) {
        con_show_wait_text(1, 1, " Preparing histogram ... ");
        // The rule between the groups and the total has no histogram. The result is then empty and
        // no plot follows.
        if (const auto graph = out_variable_histogram(sample.observations, groups, row))
            show_plot(*graph);
    };
    ResultsSheetCall sheet = descriptive_sheet(sample.observations, groups);
    sheet.graph = {.direction = GraphDirection::row,
                   .module_graph = show_histogram,
                   .kind_text = "DISTRIBUTION"};
    out_show_results_sheet(sheet);
}

/// The plot of all groups, then their life tables in turn and round again.
void show_survival(const Sample& sample, std::span<const Group> groups, Surviving kind) {
    // The tables run parallel to the groups, so one index serves for both below.
    const auto tables = group_life_tables(sample.observations, static_cast<int>(groups.size()));
    std::vector<std::string> legends;
    for (const Group& group : groups) {
        legends.push_back(group.text.value_or("Group " + con_format_integer(group.number, 2)));
    }
    // A false result from the plot leaves out the life tables as well.
    if (!show_group_survival_plot(tables, legends, kind)) return;

    // The first table appears before any question. With three groups the index goes 0, 1, 2, 0,
    // until the answer is no. There must be at least one group, both for the first access and for
    // the remainder.
    std::size_t next = 0;
    do {
        out_show_results_sheet(group_life_table_sheet(tables[next], groups[next]));
        next = (next + 1) % groups.size();
    } while (ask_for_more("More? "));
}

// The actions capture these parameters by reference. The groups come as a reference to the vector
// for that reason: a span taken by value would be a local of this function, gone before an action
// ran.
Menu results_menu(const Sample& sample, const GroupComparison& comparison,
                  const std::vector<Group>& groups) {
    return {.row = 13,
            .column = 6,
            .items = {
                {"t - survival Times and scores", [&] { show_times_and_scores(sample, groups); }},
                {"s - Scores for each group",
                 [&] { out_show_results_sheet(group_score_sheet(comparison, groups)); }},
                {"d - Descriptive statistics", [&] { show_descriptives(sample, groups); }},
                {},
                {"1 - Plot histogram of sum of scores for each group",
                 [&] { show_plot(score_sum_plot(comparison, groups)); }},
                {"2 - Plot (and display) percent surviving in each group",
                 [&] { show_survival(sample, groups, Surviving::in_interval); }},
                {"3 - Plot (and display) cumulative percent surviving in each group",
                 [&] { show_survival(sample, groups, Surviving::cumulative); }},
            }};
}

}  // namespace

void sur_several_group_results(const Sample& sample, const TimeSettings& times,
                               const Grouping& grouping) {
    const std::vector<Group> groups = groups_of(grouping);
    const GroupComparison comparison =
        sur_compute_group_scores(sample.observations, static_cast<int>(groups.size()));
    std::vector<VariableLine> variables = describe_variables(times, grouping);
    // The note with the number of groups goes on the last line described, so the list must not be
    // empty here.
    variables.back().printed_note = count_text(std::ssize(groups), 6) + " Groups";
    // The test is drawn on row 10, which leaves row 11 for the rule and row 13 for the start of
    // the menu.
    run_results_screen({
        .summary = {.title = "Comparing Survival in Several Groups, Results",
                    .variables = variables,
                    .counts = count_censoring(sample.observations),
                    .cases_before_weighting = sample.cases_before_weighting,
                    .layout = {.parts_at_left = true,
                               .censored_label = "censored: ",
                               .censored_width = 6}},
        .rule_row = 11,
        .menu = results_menu(sample, comparison, groups),
        .draw_more = [&] { draw_test(comparison); },
        .print_more = [&] { print_test(comparison); },
    });
}

}  // namespace zem::survival
