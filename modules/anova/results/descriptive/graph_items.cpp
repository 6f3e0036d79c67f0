/*
 * Runs the graphs of the descriptive menu, each as one dialogue from question to plot. A function
 * first refuses designs that it cannot serve, then asks for variable, group or kind, and returns
 * silently as soon as an answer is empty. Those that need single cases read the data file again
 * through collect_cases; the others work from the cell moments kept in the analysis. The numbers
 * then go to a statistics function, whose empty result is mostly turned into a refusal, and at
 * last to show_plot.
 */
#include "modules/anova/results/descriptive/graph_items.hpp"

#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "framework/output/graph/axis_scaling.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/descriptive/distribution_tables.hpp"
#include "modules/anova/results/descriptive/group_cases.hpp"
#include "modules/anova/results/descriptive/refusals.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/results/plots/descriptive_plots.hpp"
#include "modules/anova/results/plots/show_plot.hpp"
#include "modules/anova/stats/design/space_checks.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {
namespace {

constexpr Position QUESTION_AT{16, 16};
// The refusal in select_sample spells this number out as a word, so the two must change together.
constexpr int FEWEST_CASES = 4;

std::optional<Dispersion> ask_dispersion() {
    // The answer is an index into this array, so its order must be that of the choices below.
    constexpr std::array MEASURES{Dispersion::standard_deviation, Dispersion::variance,
                                  Dispersion::standard_error};
    const auto choice =
        ask_choice({.at = QUESTION_AT,
                    .question = {"PLOT STANDARD DEVIATIONS, VARIANCES, OR STANDARD ERRORS?"},
                    .choices = {"d - Std.Dev.", "v - Variance", "e - Std.Err."}});
    return choice ? std::optional(MEASURES[*choice]) : std::nullopt;
}

std::optional<ProbabilityPlotKind> mnv_ask_probability_plot_kind() {
    // As above, the order must be that of the choices in the question.
    constexpr std::array KINDS{ProbabilityPlotKind::normal, ProbabilityPlotKind::half_normal,
                               ProbabilityPlotKind::detrended};
    const auto choice = ask_choice({.at = QUESTION_AT,
                                    .question = {"Normal, Half-normal, or Detrended plot? "},
                                    .choices = {"n - Normal", "h - Half-normal", "d - Detrended"}});
    return choice ? std::optional(KINDS[*choice]) : std::nullopt;
}

/// One variable in a group that has cases enough to have a distribution.
struct Sample {
    // An index into the values of a case and equally into the means of a cell; covariates can be
    // chosen too.
    int variable;
    Group group;
    Subject subject;
};

// Asks for the variable first, then for the group. `most_cases` limits nothing here: it only lets
// the title say "(first ...)" when the group is larger, so it must be the same limit that the
// caller later reads with.
std::optional<Sample> select_sample(const Analysis& analysis, std::int64_t most_cases) {
    const std::optional<int> variable = select_variable(analysis);
    if (!variable) return std::nullopt;
    const std::optional<Group> group = mnv_select_group(analysis, GroupList::cells_and_all);
    if (!group) return std::nullopt;
    if (case_count(analysis, *group) < FEWEST_CASES) {
        refuse(" LESS THAN FOUR VALID CASES ");
        return std::nullopt;
    }
    return Sample{*variable,
                  *group,
                  {variable_name(analysis, *variable), group_title(analysis, *group, most_cases)}};
}

// The user is told of the limit before the file is read, not after. Empty when the reading was
// broken off or failed; the user needs no further message then.
std::optional<std::vector<double>> read_values(const Analysis& analysis, const Sample& sample) {
    note_cases_left_out(analysis, sample.group);
    return collect_cases(analysis, sample.group, MAX_DESCRIBED_CASES,
                         [&](const CellCase& c) { return c.values[sample.variable]; });
}

// Finds the class boundaries for the frequency table, by the same scaling that serves the axes of
// graphs. The number of values decides how many classes are allowed.
ClassScale class_scale(std::span<const double> values) {
    Range range;
    for (const double value : values) {
        range.include(value);
    }
    // An axis takes a narrower range for a constant, so such values are scaled in a smaller unit.
    constexpr double NARROWEST_AXIS = 1e-5;
    const double width = range.maximum - range.minimum;
    // A width of zero is excluded, as its logarithm does not exist; constant data thus keep the
    // unit 1.
    const bool narrow = std::isnormal(width) && width < NARROWEST_AXIS;
    // With a width of 2e-7 the logarithm is about -6.7, so the unit becomes 1e-7 and the axis sees
    // a range of about 2. The result is multiplied back by the unit below.
    const double unit = narrow ? std::pow(10.0, std::floor(std::log10(width))) : 1;
    const AxisScale axis = out_scale_axis({range.minimum / unit, range.maximum / unit},
                                          normal_fit_class_limit(std::ssize(values)));
    return {axis.minimum * unit, axis.maximum * unit, axis.step * unit};
}

// `count` is the number before any cut, so callers pass the size of the whole group or of the full
// list.
void note_points_left_out(std::int64_t count, std::string_view things) {
    if (count <= static_cast<std::int64_t>(MAX_PROBABILITY_PLOT_POINTS)) return;
    mnv_show_message_wait(" Only the first " + std::to_string(MAX_PROBABILITY_PLOT_POINTS) + " " +
                          std::string(things) + " will be plotted ");
}

}  // namespace

void plot_means_against_dispersion(const Analysis& analysis) {
    if (analysis.design().groups() == 1) return refuse(ONLY_ONE_GROUP);
    const std::optional<int> variable = select_variable(analysis);
    if (!variable) return;
    const std::optional<Dispersion> measure = ask_dispersion();
    if (!measure) return;
    const auto points = means_against_dispersion(analysis.table.cells(), *variable, *measure);
    // Several groups in the design do not ensure several points, so the points themselves are
    // counted as well.
    if (points.size() < 2) return refuse(TOO_FEW_GROUPS);
    show_plot(dispersion_plot(points, *measure, variable_name(analysis, *variable)));
}

void mnv_test_normal_fit(const Analysis& analysis) {
    const std::optional<Sample> sample = select_sample(analysis, MAX_DESCRIBED_CASES);
    if (!sample) return;
    const auto values = read_values(analysis, *sample);
    if (!values) return;
    // One scale serves both the tests and the histogram, so that the bars stand for the same
    // classes as the rows of the table.
    const ClassScale scale = class_scale(*values);
    const std::optional<NormalityTests> tests = test_normality(*values, scale);
    if (!tests) return refuse(" CANNOT COMPUTE EXPECTED VALUES ");
    out_show_results_sheet(normal_fit_table(*tests, sample->subject));
    show_plot(mnv_plot_frequencies(tests->classes, scale, sample->subject));
}

void show_stem_and_leaf(const Analysis& analysis) {
    const std::optional<Sample> sample = select_sample(analysis, MAX_DESCRIBED_CASES);
    if (!sample) return;
    const auto values = read_values(analysis, *sample);
    if (!values) return;
    // The values are read once and only the layout is worked out anew. F8 switches between the two
    // layouts, starting from the compressed one, and any other key that ends the sheet leaves the
    // loop.
    for (StemLayout layout = StemLayout::compressed;;) {
        const std::optional<StemAndLeaf> plot = stem_and_leaf(*values, layout, LEAF_ROOM);
        if (!plot) return refuse(" RANGE OF NUMBERS TOO LARGE; CANNOT COMPUTE S-L PLOT ");
        const ResultsSheetCall sheet = stem_and_leaf_table(*plot, layout, sample->subject);
        if (out_show_results_sheet(sheet).key != Key::f8) return;
        layout = layout == StemLayout::spread ? StemLayout::compressed : StemLayout::spread;
    }
}

void plot_residuals(const Analysis& analysis) {
    const std::optional<ProbabilityPlotKind> kind = mnv_ask_probability_plot_kind();
    if (!kind) return;
    // This plot has its own limit on cases, so it does not go through read_values. The title, the
    // notice and the collecting must all use that same limit.
    const std::optional<Sample> sample = select_sample(analysis, MAX_PROBABILITY_PLOT_POINTS);
    if (!sample) return;
    note_points_left_out(case_count(analysis, sample->group), "cases");
    const int variable = sample->variable;
    const auto residuals =
        collect_cases(analysis, sample->group, MAX_PROBABILITY_PLOT_POINTS, [&](const CellCase& c) {
            // The mean is that of the case's own cell, even when all groups are plotted together:
            // a 7 in a cell with mean 5 gives 2, whatever the overall mean is. Differences between
            // the groups therefore do not show up as residuals.
            return c.values[variable] - analysis.table.cell(c.cell).means()[variable];
        });
    if (!residuals) return;
    const auto points = probability_plot(*residuals, *kind);
    if (!points) return refuse(" NO VARIANCE IN THE DATA ");
    show_plot(residual_plot(*points, *kind, sample->subject));
}

void plot_two_variables(const Analysis& analysis) {
    if (analysis.design().variables() == 1) return refuse(" THERE IS ONLY ONE DEPENDENT VARIABLE ");
    const std::optional<int> x = select_variable(analysis, "SELECT FIRST VARIABLE");
    if (!x) return;
    const std::optional<int> y = select_variable(analysis, "SELECT SECOND VARIABLE");
    if (!y) return;
    const std::optional<Group> group = mnv_select_group(analysis, GroupList::cells_and_all);
    if (!group) return;
    // select_sample is not used here, since a scatterplot asks for two cases and not four.
    if (case_count(analysis, *group) < 2) return refuse(LESS_THAN_TWO_CASES);

    note_cases_left_out(analysis, *group);
    const auto points =
        collect_cases(analysis, *group, MAX_DESCRIBED_CASES, [&](const CellCase& c) {
            // Both values come from the same case in one reading, so the pairs cannot get out of
            // step.
            return DescriptivePoint{c.values[*x], c.values[*y]};
        });
    if (!points) return;
    show_plot(scatter_plot(
        *points, variable_name(analysis, *x),
        {variable_name(analysis, *y), group_title(analysis, *group, MAX_DESCRIBED_CASES)}));
}

void plot_cell_correlations(const Analysis& analysis) {
    const Design& design = analysis.design();
    const std::int64_t count = design.dependent_count;
    if (count == 1) return refuse(" THERE IS ONLY ONE DEPENDENT VARIABLE IN THE DESIGN ");
    // Counts one correlation for each pair of variables in each group: 4 groups and 5 variables
    // make 4 * 5 * 4 / 2 = 40. The count of variables is a 64-bit number, which keeps the product
    // from being formed in a plain int.
    if (design.groups() * count * (count - 1) / 2 > MNV_WORK_WORDS) {
        return refuse(" TOO MANY GROUPS AND VARIABLES ");
    }
    // The dependent variables have the lowest indexes and the covariates follow them, so 0 to
    // count - 1 leaves the covariates out.
    std::vector<int> variables(count);
    std::iota(variables.begin(), variables.end(), 0);
    const auto z = z_transformed_correlations(analysis.table.cells(), variables);
    if (!z) return refuse(" NO VALID (-1.< r < +1.) CORRELATIONS TO PLOT ");
    if (z->size() <= 2) return refuse(" LESS THAN THREE CORRELATIONS TO PLOT ");
    // The notice goes by the correlations that were valid, not by the number of pairs counted
    // above.
    note_points_left_out(std::ssize(*z), "correlations");
    if (const auto points = probability_plot(*z, ProbabilityPlotKind::half_normal)) {
        show_plot(correlation_plot(*points));
    }
}

}  // namespace zem::anova
