/*
 * Lays out the finished two-sample tests as sheets, with the statistics formatted into the titles
 * and one row for each entry of the test's table. Three tests share a form of score statistic, so
 * their sheets start from common titles and then receive their own columns and rows. The F-test
 * and Cox's test have other statistics and build their titles themselves. In every sheet the cells
 * of a row must follow the order of its columns.
 */
#include "modules/survival/results/two_sample_pages.hpp"

#include "framework/console/text/number_format.hpp"

namespace zem::survival {
namespace {

constexpr int NARROW = 6;
constexpr int WIDE = 8;

std::string p_text(std::optional<double> p) {
    return con_format_p_level(p, {.width = WIDE, .decimals = 5});
}

// The statistic and p are present or absent together. When they are absent the labels stay, and
// the formatters receive empty optionals.
std::string significance_line(const std::optional<Significance>& test) {
    const auto statistic = test ? std::optional(test->statistic) : std::nullopt;
    const auto p = test ? std::optional(test->p) : std::nullopt;
    return "Test statistic = " + figure_text(statistic, WIDE) + "  p = " + p_text(p);
}

// Leaves the columns and rows empty; each caller has to fill in both.
ResultsSheetCall score_sheet(const std::string& name, const ScoreStatistic& statistic) {
    return {.titles = {name,
                       "WW = " + figure_text(statistic.first_group_sum, NARROW) +
                           "  Sum = " + figure_text(statistic.sum_of_squares, NARROW) +
                           "    Var = " + figure_text(statistic.variance, NARROW),
                       significance_line(statistic.significance)},
            .label_heading = {"", "Survival", " Time"}};
}

// The group of an observation is an index into the groups and not a code. If the groups have codes
// 5 and 3 and no texts, an observation with group 1 shows 3.
SheetCell group_cell(const Observation& observation, std::span<const Group> groups) {
    const Group& group = groups[observation.group];
    return group.text.value_or(con_format_integer(group.code, 5));
}

}  // namespace

ResultsSheetCall gehan_sheet(const GehanTest& test, std::span<const Group> groups) {
    ResultsSheetCall sheet = score_sheet("Gehan's Wilcoxon Test", test.statistic);
    sheet.columns = {{"", "Group No"},
                     {.lower_title = " R1", .whole_numbers = true},
                     {.lower_title = " R2", .whole_numbers = true}};
    // The observations and their ranks lie in two parallel arrays, so an index is used, and there
    // must be a rank for each row.
    for (std::size_t i = 0; i < test.rows.size(); ++i) {
        const Observation& observation = test.rows[i].observation;
        sheet.rows.push_back(
            {time_label(observation),
             {group_cell(observation, groups), test.ranks[i].r1, test.ranks[i].r2}});
    }
    return sheet;
}

// F and p are formatted apart, since p can be absent on its own; dashes then stand in its place.
ResultsSheetCall cox_f_sheet(const CoxFTest& test) {
    ResultsSheetCall sheet{
        .titles = {"F-Test",
                   "T1 = " + time_text(test.first_mean, WIDE) +
                       "  T2 =    " + time_text(test.second_mean, WIDE),
                   "F(" + count_text(test.df1, NARROW) + "," + count_text(test.df2, NARROW) +
                       ") = " + figure_text(test.f, WIDE) +
                       "  p = " + (test.p ? p_text(test.p) : "-------")},
        .label_heading = {"", "Distinct", "Failures"},
        .columns = {{.lower_title = " R(I)", .whole_numbers = true},
                    {.lower_title = " M(I)", .whole_numbers = true},
                    {"", " M/R"},
                    {"Kap/Meir", "Estimate"}}};
    // Each row shows the estimate as it stood just before its failure time, beside the counts that
    // will change it.
    for (const EventTime& event : test.events) {
        sheet.rows.push_back(
            {time_text(event.time, NARROW),
             {event.at_risk, event.failures, event.hazard, event.survival_before}});
    }
    // The value after the last failure has no row of its own, so one is added with an empty label.
    // If two events have 1.00 and 0.75 before them and 0.50 after the second, the column reads
    // 1.00, 0.75, 0.50. The missing marks keep the value in the fourth column. There must be at
    // least one event, or back() has nothing to refer to.
    sheet.rows.push_back(
        {"", {Mark::missing, Mark::missing, Mark::missing, test.events.back().survival_after}});
    return sheet;
}

ResultsSheetCall cox_mantel_sheet(const CoxMantelTest& test) {
    ResultsSheetCall sheet{.titles = {"Cox's Test",
                                      "I = " + figure_text(test.information, WIDE) +
                                          "   U =  " + figure_text(test.u, WIDE),
                                      significance_line(test.significance)},
                           .label_heading = {"", "", "Risk"},
                           .columns = {{"", "  A(I)"}}};
    // The rows are labelled by the number at risk and not by a time, which is why the heading says
    // "Risk".
    for (const RiskShare& row : test.rows) {
        sheet.rows.push_back({count_text(row.at_risk, WIDE), {row.proportion}});
    }
    return sheet;
}

ResultsSheetCall logrank_sheet(const ScoreTest& test, std::span<const Group> groups) {
    ResultsSheetCall sheet = score_sheet("Log-Rank Test", test.statistic);
    sheet.columns = {{"", "Group No"}, {"", "Score"}};
    for (const auto& [observation, score] : test.rows) {
        // The label is made from the whole observation, as in Gehan's sheet, and the group's text
        // is preferred to its code.
        sheet.rows.push_back({time_label(observation), {group_cell(observation, groups), score}});
    }
    return sheet;
}

ResultsSheetCall peto_sheet(const ScoreTest& test) {
    ResultsSheetCall sheet = score_sheet("Peto & Peto Wilcoxon Test", test.statistic);
    sheet.columns = {{"", "Score"}};
    // Here the label is made from the time alone and there is no group column, so this sheet needs
    // no groups.
    for (const auto& [observation, score] : test.rows) {
        sheet.rows.push_back({time_text(observation.time, NARROW), {score}});
    }
    return sheet;
}

}  // namespace zem::survival
