/*
 * Builds the sheets and plots that set a hazard model's least-squares estimates beside the
 * observed values. FUNCTION_PAGES holds what differs between the three functions, including which
 * curve to take, so function_sheet and function_plot share one path through page_of and
 * function_series. The series are padded to one place per interval, which lets the sheet add them
 * to its rows by index. Parameter sheets follow a separate path, where estimate_count keeps
 * headings and cells equally long for a model.
 */
#include "modules/survival/life_table/results/model_pages.hpp"

#include <array>
#include <limits>
#include <string>

#include "framework/output/plots/xy_plots.hpp"
#include "modules/common/results/p_level_column.hpp"
#include "modules/survival/life_table/results/interval_rows.hpp"

namespace zem::survival {
namespace {

constexpr auto WEIGHTS_NOTE = "Note: Weights: 1=1., 2=1./V, 3=N(I)*H(I)";

/// A slope of the hazard per day is often below a millionth.
constexpr int PARAMETER_CELL_WIDTH = 12;

// Describes one function for both sheet and plot. `curve` is a pointer to member, so the same
// entry picks its column out of the observed curves and out of those of any fit.
struct FunctionPage {
    std::vector<double> SurvivalCurves::*curve;
    bool at_midpoints;  ///< a rate of the interval, estimated at its midpoint
    std::string_view sheet_title;
    std::string_view plot_title;
    std::string_view observed_title;
    std::string_view y_caption;
    PossibleValues values;
};

/// In the order of `SurvivalFunction`. The hazard is never plotted without a fit.
constexpr std::array<FunctionPage, 3> FUNCTION_PAGES{{
    {&SurvivalCurves::hazard, true, "Estimates of Hazard Function, Model: ",
     "LS Estimates of Hazard Rates", "", "Hazard Rate", NOT_NEGATIVE},
    {&SurvivalCurves::survival, false,
     "Estimates of Survivorship Function, Model: ", "LS Estimates of Survivorship Function",
     "Observed Survivorship Function", "Cumulative Proportion Surviving", PROPORTIONS},
    {&SurvivalCurves::density, true,
     "Estimates of Prob. Density Function; Model: ", "LS Estimates of Probability Density",
     "Observed Probability Density", "Probability Density", NOT_NEGATIVE},
}};

const FunctionPage& page_of(SurvivalFunction function) {
    // The enumerator is the index, so a new SurvivalFunction needs an entry at the same place in
    // the table; at() throws if there is none.
    return FUNCTION_PAGES.at(static_cast<std::size_t>(function));
}

/// Where the page's values of the interval stand: the start, or the midpoint of a rate. The open
/// last interval has none.
double time_of(const LifeTableInterval& interval, const FunctionPage& page) {
    // A missing midpoint becomes NaN, which keeps the place of the interval in the plot's list of
    // times. function_sheet tests for this case first and shows a missing mark instead.
    if (!page.at_midpoints) return interval.lower_limit;
    return interval.midpoint.value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string weighting_name(Weighting weighting) {
    // Numbering starts at 1 to agree with WEIGHTS_NOTE: the weighting with value 0 is "Weight 1".
    return "Weight " + std::to_string(static_cast<int>(weighting) + 1);
}

std::string with_model(std::string_view text, HazardModel model) {
    return std::string(text).append(model_name(model));
}

/// How many of lambda's three figures, gamma's three and their covariance a model shows.
std::size_t estimate_count(HazardModel model) {
    // The exponential model shows lambda's figures only, and the linear one leaves out the
    // covariance. The figures are cut from the end of a fixed order, so that order matters in both
    // parameter_columns and parameter_cells.
    if (model == HazardModel::exponential) return 3;
    return model == HazardModel::linear ? 6 : 7;
}

std::vector<SheetColumn> parameter_columns(HazardModel model) {
    std::vector<SheetColumn> columns{
        {"", "Lambda  "},         {"Variance", "Lambda  "}, {"Std.Err.", "Lambda  "},
        {"", "Gamma   "},         {"Variance", "Gamma   "}, {"Std.Err.", "Gamma   "},
        {"Covarnce", "Gam-Lamd"},
    };
    // Cuts the list to the model's own estimates before the four test columns are added: 7 columns
    // in all for the exponential model, 10 for the linear one and 11 for the others.
    columns.resize(estimate_count(model));
    columns.insert(columns.end(), {{"Log-    ", "Likelhd."},
                                   {"", "Chi-Sqr."},
                                   {.lower_title = "   df   ", .whole_numbers = true},
                                   p_level_column("", "  p     ")});
    return columns;
}

// Gives the same number of cells whether or not the fit has parameters or a test, so that they
// stay under the headings of parameter_columns.
std::vector<SheetCell> parameter_cells(const HazardFit& fit, HazardModel model) {
    constexpr std::size_t TEST_CELLS = 4;
    std::vector<SheetCell> cells;
    if (const auto& p = fit.parameters) {
        cells = {p->lambda.value, p->lambda.variance, p->lambda.standard_error(),
                 p->gamma.value,  p->gamma.variance,  p->gamma.standard_error(),
                 p->covariance};
    }
    // This both shortens and fills: the exponential model drops from 7 cells to 3, while a fit
    // without parameters grows from none to the full number of missing marks. It must come before
    // the test cells, which would otherwise move to the left.
    cells.resize(estimate_count(model), Mark::missing);
    if (const auto& test = fit.goodness) {
        cells.insert(cells.end(), {test->log_likelihood, test->chi_square, test->df, test->p});
    }
    // Does nothing when the test was added; without one it fills the four test cells with missing
    // marks.
    cells.resize(estimate_count(model) + TEST_CELLS, Mark::missing);
    return cells;
}

/// The observed values, then those of each weighting, each with a place for every interval.
std::vector<IntervalSeries> function_series(const LifeTable& table, const LifeTableFits& fits,
                                            HazardModel model, SurvivalFunction function) {
    std::vector<IntervalSeries> all;
    const auto add = [&](const std::string& name, const SurvivalCurves& curves) {
        IntervalSeries series{.legend = name};
        for (std::size_t i = 0; i < table.intervals.size(); ++i) {
            // A curve shorter than the table gives empty values at its end rather than a shorter
            // series.
            series.values.push_back(value_at(curves.*page_of(function).curve, i));
        }
        all.push_back(series);
    };
    add("Observed", observed_curves(table));
    for (const Weighting weighting : WEIGHTINGS) {
        // A fit without curves is replaced by empty ones, so its series stays in place with no
        // values and the later weightings keep their order.
        add(weighting_name(weighting), fits.of(model, weighting).curves.value_or(SurvivalCurves{}));
    }
    return all;
}

}  // namespace

std::string_view model_name(HazardModel model) {
    // The names are indexed by the enumerator and must follow its order.
    constexpr std::array<std::string_view, HAZARD_MODELS.size()> NAMES{
        "Exponential", "Linear Hazard", "Gomperz", "Weibull"};
    return NAMES.at(static_cast<std::size_t>(model));
}

ResultsSheetCall parameter_sheet(const LifeTableFits& fits, HazardModel model) {
    ResultsSheetCall sheet{
        .titles = {with_model("Parameter Estimates, Model: ", model), WEIGHTS_NOTE},
        .label_heading = {"", "Method", "Estimatn"},
        .columns = parameter_columns(model),
        .cell_width = PARAMETER_CELL_WIDTH};
    for (const Weighting weighting : WEIGHTINGS) {
        sheet.rows.push_back(
            {weighting_name(weighting), parameter_cells(fits.of(model, weighting), model)});
    }
    return sheet;
}

ResultsSheetCall function_sheet(const LifeTable& table, const LifeTableFits& fits,
                                HazardModel model, SurvivalFunction function) {
    const FunctionPage& page = page_of(function);
    ResultsSheetCall sheet{.titles = {with_model(page.sheet_title, model), WEIGHTS_NOTE},
                           .columns = {page.at_midpoints ? SheetColumn{"Mid-Pnt ", "Interval"}
                                                         : SheetColumn{"Start   ", "Interval"}},
                           .cell_width = RATE_CELL_WIDTH};
    // The rows are made first, each with its time alone; the loop over the series then adds one
    // cell per row and series.
    for (std::size_t i = 0; i < table.intervals.size(); ++i) {
        const LifeTableInterval& interval = table.intervals[i];
        const SheetCell time = page.at_midpoints && !interval.midpoint
                                   ? SheetCell(Mark::missing)
                                   : SheetCell(time_of(interval, page));
        sheet.rows.push_back({interval_label(i), {time}});
    }
    for (const IntervalSeries& series : function_series(table, fits, model, function)) {
        sheet.columns.push_back({"", series.legend});
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            // The index is within bounds because function_series gives each series exactly as many
            // values as there are intervals.
            sheet.rows[i].cells.emplace_back(series.values[i]);
        }
    }
    return sheet;
}

GraphRecord function_plot(const LifeTable& table, const LifeTableFits& fits, HazardModel model,
                          SurvivalFunction function, const LifeTableForm& form) {
    const FunctionPage& page = page_of(function);
    SurvivalPlot plot{
        .texts = {.titles = {std::string(page.observed_title)},
                  .x_caption = page.at_midpoints ? "Interval Midpoint" : "Interval Start",
                  .y_caption = std::string(page.y_caption)},
        .series = function_series(table, fits, model, function),
        .extend_axis = form.extend_axis,
        .label_negative_starts = form.label_negative_starts,
        .values = page.values};
    // The titles set above speak of observed values only. With at least one usable weighting they
    // are replaced by those of the estimates, the model and the weights.
    if (fits.any_usable(model)) {
        plot.texts.titles = {std::string(page.plot_title), with_model("Model: ", model),
                             WEIGHTS_NOTE};
    }
    // One time is added per interval, NaN included, so that times and series values match by
    // index.
    for (const LifeTableInterval& interval : table.intervals) {
        plot.interval_times.push_back(time_of(interval, page));
    }
    return out_survival_plot(plot);
}

}  // namespace zem::survival
