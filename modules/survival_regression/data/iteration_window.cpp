/*
 * Draws the table of iterations while a model is being fitted. Opening the window clears it,
 * redraws the frame and writes the headings; after that each iteration fills one row. No state is
 * kept between calls, since the row follows from the iteration number alone.
 */
#include "modules/survival_regression/data/iteration_window.hpp"

#include <algorithm>

#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "modules/survival_regression/setup/model_display.hpp"

namespace zem::regression {
namespace {

constexpr int HEADING_ROW = 11;
constexpr int ITERATION_ROWS = FRAME_HEIGHT - HEADING_ROW - 1;
constexpr int MOST_COEFFICIENTS = 5;

/// Iterations count from 1.
int row_of(int iteration) {
    // Iteration 1 goes to row 12, and iteration ITERATION_ROWS + 1 comes back to it.
    return HEADING_ROW + 1 + (iteration - 1) % ITERATION_ROWS;
}

void clear_row(int row) {
    con_put_field(row, 2, SCREEN_COLUMNS - 2);
}

std::string figure(double value) {
    return con_format_real_auto(value, {.width = 8});
}

}  // namespace

void clear_iteration_window() {
    con_clear_to_bottom(HEADING_ROW);
    con_draw_vline(U"││└"_cp, HEADING_ROW, 1, ITERATION_ROWS + 2);
    con_draw_vline(U"││┘"_cp, HEADING_ROW, SCREEN_COLUMNS, ITERATION_ROWS + 2);
    con_draw_hline(U"└─┘"_cp, FRAME_HEIGHT, 1, SCREEN_COLUMNS);
}

void open_iteration_window(const RegressionSettings& regression) {
    clear_iteration_window();
    con_put_text(HEADING_ROW, TEXT_COLUMN,
                 has_sigma(regression.model) ? "Iteration                  Parameters "
                                             : "Iteration  Log-Likelihood  Parameters ");
    if (regression.predictor_count() > MOST_COEFFICIENTS)
        con_write_text("(for first 5 predictors)");
}

void show_iteration(const Iteration& iteration) {
    const int row = row_of(iteration.number);
    clear_row(row);
    // Blanks the row of the next number, so that after a wrap a gap parts the newest line from the
    // older ones below it.
    clear_row(row_of(iteration.number + 1));
    con_put_text(row, TEXT_COLUMN, con_format_integer(iteration.number, 4), Colour::value);
    // Without a log-likelihood its column stays blank, and the coefficients still start at column
    // 33.
    if (iteration.log_likelihood)
        con_put_text(row, 19, figure(*iteration.log_likelihood), Colour::value);
    con_set_position(row, 33);
    const auto shown = std::min<std::size_t>(iteration.coefficients.size(), MOST_COEFFICIENTS);
    for (const double coefficient : iteration.coefficients.first(shown)) {
        con_write_text(figure(coefficient) + ' ', Colour::value);
    }
}

}  // namespace zem::regression
