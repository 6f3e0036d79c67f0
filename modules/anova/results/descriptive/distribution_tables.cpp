/*
 * Turns results that have already been computed into sheets ready to show: a frequency table with
 * its two tests of normality, and a stem-and-leaf plot. No statistic is computed and nothing is
 * displayed here; the caller passes the returned sheet to out_show_results_sheet. Most of the work
 * lies in the text, since titles, boundaries and stems must keep their columns while still telling
 * close values apart. Rows and columns are filled separately, so the order of the cells in a row
 * has to follow the order in which the columns were added.
 */
#include "modules/anova/results/descriptive/distribution_tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/results/figure_text.hpp"
#include "modules/anova/results/names.hpp"

namespace zem::anova {
namespace {

// Both test texts in the titles are padded to this width, so that "Total N" and "min" begin in the
// same column.
constexpr int TEST_WIDTH = 42;

std::string figure(double value, int width, int decimals) {
    return con_format_real(value, {.width = width, .decimals = decimals, .left_justified = true});
}

/// Without the zeros that end its decimals, so that the title fits the page.
std::string extreme(double value) {
    std::string text(trim(figure_text(value)));
    // Only zeros behind a decimal point may go: "12.500" becomes "12.5", but "100" has no point
    // and stays. A text with an exponent is left alone, since cutting "1.5E-10" would make it
    // "1.5E-1".
    if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    // A zero written as ".000" has lost all its digits by now and is down to the point.
    return text == "." ? "0." : text;
}

std::string test_line(const KolmogorovSmirnovTest& test) {
    return "Kolmogorov-Smirnov d=" + figure(test.d, 7, 5) +
           (test.p_below ? ", p<" + figure(*test.p_below, 4, 2) : ", p=   n.s.  ");
}

std::string test_line(const ChiSquareFit& test) {
    return "Chi-Square: " + figure(test.chi_square, 8, 4) + ", df = " + std::to_string(test.df) +
           ", p = " +
           con_format_p_level(test.p, {.width = 6, .decimals = 4, .left_justified = true});
}

/// With the decimals of the class width, so that no two boundaries read alike.
std::string boundary_label(double boundary, double width) {
    // One decimal more than the leading digit of the width needs: a width of 0.5 gives 2 decimals,
    // 1 gives 1, and 10 or more gives none. The 1e-9 absorbs rounding error in a width just below
    // a power of ten; 0.0999999999 would otherwise get 3 decimals where 0.1 gets 2.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(width) + 1e-9)) + 1);
    // A boundary that should be 0 can carry a tiny rounding error from the steps before it.
    // Measured against the class width it is nothing, so it is written as a plain 0.
    const bool zero = std::abs(boundary) < width * 1e-6;
    const std::string text =
        con_format_real(zero ? 0 : boundary, {.width = 16,
                                              .decimals = decimals,
                                              .left_justified = true,
                                              .whole_without_point = decimals == 0,
                                              .negative_exponents = decimals > 14});
    return right_justified(text, std::max(8, static_cast<int>(text.size())));
}

// Adds four columns, in the order count, cumulative count, percent, cumulative percent. Expected
// counts can be fractions, so only the observed ones are asked for as whole numbers.
void add_frequency_columns(ResultsSheetCall& sheet, const std::string& kind, bool whole_numbers) {
    sheet.columns.push_back({kind, "freq-cy", whole_numbers});
    sheet.columns.push_back({"cumulatv", kind, whole_numbers});
    sheet.columns.push_back({"percent", kind});
    sheet.columns.push_back({"cumul. %", kind});
}

/// "100", ".01" or "1E-9".
std::string power_of_ten(int exponent) {
    constexpr int MOST_PLACES = 6;
    if (std::abs(exponent) > MOST_PLACES) return "1E" + std::to_string(exponent);
    if (exponent >= 0) return "1" + std::string(exponent, '0');
    return "." + std::string(-exponent - 1, '0') + "1";
}

// A leaf is the digit after the stem, so its unit is one power of ten lower: exponent 1 reads
// "stem unit=10, leaf unit=1".
std::string scale_line(const StemAndLeaf& plot) {
    return "one leaf=" + std::to_string(plot.cases_per_leaf) +
           (plot.cases_per_leaf == 1 ? " case" : " cases") +
           "; stem unit=" + power_of_ten(plot.exponent) +
           ", leaf unit=" + power_of_ten(plot.exponent - 1);
}

// One line can hold several quartiles, and then reads, for instance, "25% median".
std::string quartile_marks(const StemLine& line) {
    std::vector<std::string> marks;
    if (line.lower_quartile) marks.emplace_back("25%");
    if (line.median) marks.emplace_back("median");
    if (line.upper_quartile) marks.emplace_back("75%");
    return joined(marks, " ");
}

}  // namespace

ResultsSheetCall normal_fit_table(const NormalityTests& tests, const Subject& subject) {
    ResultsSheetCall sheet{
        .titles = {"Frequencies; fit to Normal distribution: " + subject.variable +
                       "; group: " + subject.group,
                   padded(test_line(tests.kolmogorov_smirnov), TEST_WIDTH) +
                       "Total N: " + std::to_string(tests.count),
                   padded(test_line(tests.chi_square), TEST_WIDTH) +
                       "min = " + extreme(tests.minimum) + ", max = " + extreme(tests.maximum)},
        .label_heading = {"Upper    ", "Boundary"}};
    add_frequency_columns(sheet, "observed", true);
    add_frequency_columns(sheet, "expected", false);
    sheet.columns.push_back({"observd-", "expected"});

    const auto& classes = tests.classes;
    // The classes are taken to be equally wide, so the first two boundaries give the width for all
    // labels. A single class has no neighbour, and the span of the data stands in.
    const double width = classes.size() > 1 ? classes[1].upper_boundary - classes[0].upper_boundary
                                            : tests.maximum - tests.minimum;
    for (const FrequencyClass& c : classes) {
        SheetRow row{.label = boundary_label(c.upper_boundary, width)};
        // Four observed cells, four expected ones and the residual match the nine columns set up
        // above.
        for (const ClassFrequency& f : {c.observed, c.expected}) {
            row.cells.insert(row.cells.end(),
                             {f.count, f.cumulative, f.percent, f.cumulative_percent});
        }
        row.cells.emplace_back(c.residual());
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

ResultsSheetCall stem_and_leaf_table(const StemAndLeaf& plot, StemLayout layout,
                                     const Subject& subject) {
    // F8 closes the sheet and is handed back to the caller, who builds the other layout. The
    // legend has in capitals the layout that F8 leads to, not the one on display.
    ResultsSheetCall sheet{
        .titles = {"STEM AND LEAF PLOT",
                   "Variable: " + subject.variable + "; Group: " + subject.group, scale_line(plot)},
        .label_heading = {"stem"},
        .columns = {{"", "leaves"}, {"", "class n", true}, {" percen-", " tiles  "}},
        .graph = {.direction = GraphDirection::none},
        .ending_keys = {Key::f8},
        .key_legend =
            layout == StemLayout::spread ? " F8-COMPRESS/spread Q" : " F8-SPREAD/compress "};
    for (const StemLine& line : plot.lines) {
        // The sign is kept apart from the stem because the integer 0 cannot carry one: values just
        // below zero belong to a stem "-0", distinct from "0".
        const std::string stem = (line.negative ? "-" : "") + std::to_string(line.stem);
        sheet.rows.push_back({right_justified(stem, 9),
                              {padded(line.leaves, LEAF_ROOM), line.count, quartile_marks(line)}});
    }
    return sheet;
}

}  // namespace zem::anova
