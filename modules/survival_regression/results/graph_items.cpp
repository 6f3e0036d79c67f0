/*
 * Offers the graphs of a fitted model as menu items and draws the one picked. The items call
 * show_curve or show_residuals, which check the size of the problem, build the points from the
 * sample and parameters in the result, cut them to the capacity of the plot and pass the record to
 * show. The data file is not read again, so the graphs describe the very cases that were fitted. A
 * reason for not drawing is left in the menu state or shown until a key is pressed.
 */
#include "modules/survival_regression/results/graph_items.hpp"

#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "modules/common/dialogs/variable_values.hpp"
#include "modules/common/plots/scatterplot.hpp"
#include "modules/survival_regression/help_pages.hpp"
#include "modules/survival_regression/setup/model_display.hpp"

namespace zem::regression {
namespace {

constexpr std::size_t FEWEST_POINTS = 3;
constexpr std::string_view TOO_FEW_POINTS = " Less than 3 valid values";

void show_until_key(int column, std::string_view text) {
    con_clear_to_bottom(MESSAGE_ROW);
    con_put_text(MESSAGE_ROW, column, text, Colour::message);
    con_wait_key_prompt(MESSAGE_ROW + 1, 1);
}

void report_overflow() {
    show_until_key(1, "Values for covariates lead to numeric overflow; cannot comput e graph");
}

/// Keeps the first points, and says so when that leaves any out.
void srg_collect_plot_points(GraphPoints& points, int capacity) {
    // Exactly as many points as the capacity pass without a message; beyond that the points at the
    // end are dropped.
    if (std::ssize(points) <= capacity) return;
    points.resize(capacity);
    con_beep();
    con_show_error_line(" Only the first " + con_format_integer(capacity, 5) + "will be plotted ");
}

/// The menu below the summary makes room for the note of the work on a graph.
void show_graph_progress(std::string_view text) {
    constexpr int FIRST_ROW = 17;
    constexpr int LAST_ROW = 22;
    constexpr int NOTE_ROW = 18;
    for (int row = FIRST_ROW; row <= LAST_ROW; ++row)
        con_put_field(row, 2, SCREEN_COLUMNS - 2);
    con_show_status_text(NOTE_ROW, TEXT_COLUMN, text);
}

/// What a residual plot is busy with once it has the data.
std::string_view preparation_of(ResidualPlot plot) {
    switch (plot) {
        case ResidualPlot::exponential_order:
            return " Sorting; please wait...";
        case ResidualPlot::normal_probability:
            return " Sorting ... ";
        case ResidualPlot::exponential_predicted:
        case ResidualPlot::exponential_log_time:
        case ResidualPlot::normal_observed:
        case ResidualPlot::normal_predicted:
            break;
    }
    return " Preparing data ... ";
}

}  // namespace

// Keeps references to all three arguments, so they must outlive this object. The result must
// already hold its sample, as the means are taken at once.
GraphItems::GraphItems(const RegressionResult& result, const RegressionSettings& regression,
                       MenuState& state)
    : result_(result),
      regression_(regression),
      state_(state),
      user_values_(result.sample.predictor_means()) {}

// The actions hold the address of this object, so it must stay in place for as long as the menu
// uses them. A line without an action only continues the text of the item above it.
std::vector<MenuItem> GraphItems::items() {
    const auto curve = [this](std::string_view text, CoxCurve which) {
        return MenuItem{std::string(text), [this, which] { show_curve(which); }};
    };
    const auto plot = [this](std::string_view text, ResidualPlot which) {
        return MenuItem{std::string(text), [this, which] { show_residuals(which); }};
    };
    if (result_.model == RegressionModel::cox) {
        return {curve("1 - Graph baseline survival ", CoxCurve::baseline),
                curve("2 - Graph survival for means", CoxCurve::at_means),
                curve("3 - Graph survival for user-", CoxCurve::user_defined),
                {"    defined values of ind vrs"}};
    }
    if (result_.model == RegressionModel::exponential) {
        return {plot(U"1 - Graph residuals (ê) vs. α"_cp, ResidualPlot::exponential_order),
                plot(U"2 - Graph residls. (ê) vs. Θ"_cp, ResidualPlot::exponential_predicted),
                plot(U"3 - Graph residuals (ê) vs. "_cp, ResidualPlot::exponential_log_time),
                {"    log(t)"}};
    }
    return {plot("1 - Graph obsrvd vs. predictd", ResidualPlot::normal_observed),
            plot("2 - Graph predctd vs. residls", ResidualPlot::normal_predicted),
            plot("3 - Normal probability plot ", ResidualPlot::normal_probability),
            {"    of residuals"}};
}

void GraphItems::show_curve(CoxCurve curve) {
    if (refuses_size()) return;
    // The editor for user-defined values may open here, so this comes before the progress notes.
    const std::vector<double> values = predictor_values(curve);
    show_graph_progress(" Reading data file ... ");
    show_graph_progress(" Sorting ... ");
    GraphData data = cox_curve_data(result_, curve, values);
    srg_collect_plot_points(data.points, CURVE_CAPACITY);
    show_graph_progress(" Preparing graph ... ");
    // No least number of points is checked for a curve; show turns a graph with nothing to draw
    // into the refusal that residual plots give for too few points.
    show(srg_plot_result_curve(data));
}

void GraphItems::show_residuals(ResidualPlot plot) {
    if (refuses_size()) return;
    show_graph_progress(" Reading data file ... ");
    show_graph_progress(preparation_of(plot));
    std::optional<GraphData> data = residual_plot_data(result_, plot);
    // Empty data stands for residuals that cannot be computed and is shown until a key is pressed;
    // too few points become a notice on the menu.
    if (!data) return report_overflow();
    if (data->points.size() < FEWEST_POINTS) return refuse(TOO_FEW_POINTS);
    srg_collect_plot_points(data->points, RESIDUAL_PLOT_CAPACITY);
    show_graph_progress(" Preparing graph ... ");
    show(srg_scatter_with_fit(data->texts, std::move(data->points)));
}

std::vector<double> GraphItems::predictor_values(CoxCurve curve) {
    // A vector built from a size alone is filled with zeros, so the baseline curve has every
    // predictor at 0.
    if (curve == CoxCurve::baseline) return std::vector<double>(regression_.predictors.size());
    if (curve == CoxCurve::at_means) return result_.sample.predictor_means();
    const HelpPage help(GRAPHS_HELP);
    // The edited values are stored, so the next graph of this kind starts from them: with means
    // 52.5 and 1.4 and the first changed to 60, the editor next opens with 60 and 1.4.
    user_values_ = srg_edit_variable_values(
                       {.first_row = 12,
                        .title = "Ind.Vars Values",
                        .entries = variable_entries(regression_.predictors, user_values_)})
                       .values;
    return user_values_;
}

bool GraphItems::refuses_size() {
    if (!is_too_large_to_graph(result_.model, regression_.predictor_count(),
                               result_.sample.valid()))
        return false;
    refuse(" Data set too large to graph ...");
    return true;
}

void GraphItems::show(const GraphRecord& graph) {
    const GraphResult result = out_show_graph(graph);
    // A refusal stays as a notice on the menu, whereas a failed graph waits for a key. Any other
    // result needs no message.
    if (result == GraphResult::nothing_to_draw) refuse(TOO_FEW_POINTS);
    if (result == GraphResult::failed) show_until_key(TEXT_COLUMN, " ZEM Vellichart not loaded");
}

void GraphItems::refuse(std::string_view reason) {
    // Nothing is drawn here: the notice waits in the menu state, and a later refusal replaces it.
    state_.notice = {.at = {MESSAGE_ROW, TEXT_COLUMN}, .text = std::string(reason) + ' '};
    con_beep();
}

}  // namespace zem::regression
