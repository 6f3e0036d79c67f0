/*
 * Runs the results screen for two samples. The observations are pooled once, and the counts by
 * group, the tests and the life tables are all taken from that pooled sample. A test is computed
 * only when its menu item is chosen, and again if it is chosen again. The counts have two
 * renderings, one for the screen and one for the listing, and a change to one usually belongs in
 * the other. The menu and the callbacks refer to locals of the entry function and must not outlive
 * it.
 */
#include "modules/survival/results/two_sample_results.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/survival/life_table/results/results_screen.hpp"
#include "modules/survival/results/group_survival.hpp"
#include "modules/survival/results/two_sample_pages.hpp"

namespace zem::survival {
namespace {

constexpr int TEXT_VALUE_WIDTH = 8;

// Only the first call sets a position; the others continue where the text before them ended, so
// their order is the layout.
void draw_part(int row, int column, std::int64_t count, double percent) {
    con_put_text(row, column, count_text(count, 5), Colour::value);
    con_write_text(" (");
    con_write_text(percent_text(percent), Colour::value);
    con_write_text("%)");
}

// With a text of eight characters the first line takes 25 columns: 7 for "Group 1", 11 for the
// text in brackets, 2 for the colon and blank, 5 for the count. That fits the 27 columns between
// the two groups, which start at 27 and 54.
void draw_group(int column, const Group& group, const CensoringCounts& counts) {
    con_put_text(9, column, "Group " + std::to_string(group.number));
    if (group.text) {
        con_write_text(" (");
        con_write_text(padded(*group.text, TEXT_VALUE_WIDTH), Colour::value);
        con_write_text(")");
    }
    con_write_text(": ");
    con_write_text(count_text(counts.total(), 5), Colour::value);
    draw_part(10, column, counts.complete, counts.percent_complete());
    draw_part(11, column, counts.censored, counts.percent_censored());
}

// The three labels start at different columns so that their colons all fall on column 24. Both
// groups are read without a check, so the span must hold two.
void draw_groups(const PooledSample& sample, std::span<const Group> groups) {
    con_put_text(9, 6, "Valid observations:");
    con_put_text(10, 14, "Uncensored:");
    con_put_text(11, 16, "Censored:");
    draw_group(27, groups[0], sample.first_group());
    draw_group(54, groups[1], sample.second_group());
}

void print_groups(const PooledSample& sample, std::span<const Group> groups) {
    // The label fills the first 21 columns from the right, and the groups begin at 23 and 48.
    const auto print_row = [](std::string_view label, const std::string& first,
                              const std::string& second) {
        out_print_line(OutputLine(right_justified(label, 21)).put(23, first).put(48, second));
    };
    // The text in brackets is left out for a group that has none, and it follows the colon here,
    // while on the screen it comes before it.
    const auto heading = [](const Group& group) {
        const std::string text =
            group.text ? "(" + padded(*group.text, TEXT_VALUE_WIDTH) + ")" : "";
        return " Group " + std::to_string(group.number) + ":" + text;
    };
    const auto part = [](std::int64_t count, double percent) {
        return count_text(count, 6) + " (" + percent_text(percent) + "%)";
    };
    const CensoringCounts& first = sample.first_group();
    const CensoringCounts& second = sample.second_group();
    print_row("", heading(groups[0]), heading(groups[1]));
    // The totals have the same width of 6 as the counts in the parts, so the figures of a group
    // stand in line under one another.
    print_row("Valid observations:", count_text(first.total(), 6), count_text(second.total(), 6));
    print_row("Uncensored:", part(first.complete, first.percent_complete()),
              part(second.complete, second.percent_complete()));
    print_row("Censored:", part(first.censored, first.percent_censored()),
              part(second.censored, second.percent_censored()));
    out_skip_lines(2);
}

// The F-test is the one test here that can come back empty. The user then gets a beep and a
// message in place of a sheet.
void show_f_test(const PooledSample& sample) {
    if (const std::optional<CoxFTest> test = sur_cox_f_test(sample)) {
        out_show_results_sheet(cox_f_sheet(*test));
    } else {
        con_beep();
        con_show_error_line(" This test cannot be computed. ");
    }
}

// The kind affects only the plot. The sheet that follows puts both groups side by side and is the
// same for either menu item. It is left out if the plot returns false.
void show_survival(const PooledSample& sample, std::span<const Group> groups, Surviving kind) {
    // The number of tables is fixed at 2, so the groups passed in must be the matching pair.
    const std::vector<GroupLifeTable> tables = group_life_tables(sample.observations(), 2);
    std::vector<std::string> legends;
    for (const Group& group : groups) {
        legends.push_back(group_graph_name(group, group.code));
    }
    if (show_group_survival_plot(tables, legends, kind)) {
        out_show_results_sheet(two_group_life_table_sheet(tables, groups));
    }
}

// The actions keep references to both arguments. The vector is taken by reference and not as a
// span by value, which would end with this call and leave the actions referring to nothing.
Menu results_menu(const PooledSample& sample, const std::vector<Group>& groups) {
    return {.row = 13,
            .column = 6,
            .items = {
                {"e - gEhan's Wilcoxon test",
                 [&] { out_show_results_sheet(gehan_sheet(sur_gehan_test(sample), groups)); }},
                {"f - F-test", [&] { show_f_test(sample); }},
                {"c - Cox's test",
                 [&] { out_show_results_sheet(cox_mantel_sheet(sur_cox_mantel_test(sample))); }},
                {"l - Log-rank test",
                 [&] { out_show_results_sheet(logrank_sheet(sur_logrank_test(sample), groups)); }},
                {"p - Peto & Peto's Wilcoxon test",
                 [&] { out_show_results_sheet(peto_sheet(sur_peto_test(sample))); }},
                {},
                {"1 - Plot (and display) proportion surviving for each group",
                 [&] { show_survival(sample, groups, Surviving::in_interval); }},
                {"2 - Plot (and display) cumulative proportion surviving for each group",
                 [&] { show_survival(sample, groups, Surviving::cumulative); }},
            }};
}

}  // namespace

void sur_two_sample_results(const Sample& sample, const TimeSettings& times,
                            const Grouping& grouping) {
    // The pooled sample has to be a named local, because the menu and both callbacks use it for as
    // long as the screen runs.
    const PooledSample pooled(sample.observations);
    const std::vector<Group> groups = groups_of(grouping);
    // The summary takes its counts from the whole sample, and the callbacks add those for each
    // group on rows 9 to 11. The rule therefore stands on row 12, one lower than in the comparison
    // of several groups.
    run_results_screen({
        .summary = {.title = "Two-Sample Tests",
                    .variables = describe_variables(times, grouping),
                    .counts = count_censoring(sample.observations),
                    .cases_before_weighting = sample.cases_before_weighting,
                    .layout = {.total_at_left = false,
                               .censored_label = "censored: ",
                               .censored_width = 6}},
        .tag = con_module().tag,
        .rule_row = 12,
        .menu = results_menu(pooled, groups),
        .draw_more = [&] { draw_groups(pooled, groups); },
        .print_more = [&] { print_groups(pooled, groups); },
    });
}

}  // namespace zem::survival
