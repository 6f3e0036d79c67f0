/*
 * Supplies the wording and the screen pieces that describe a regression model: its name, its
 * variables, the title line and labelled values. The text functions return words for missing
 * choices, so a screen can be drawn before everything is chosen. The drawing functions write at
 * fixed rows and leave clearing and frames to the caller.
 */
#include "modules/survival_regression/setup/model_display.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"

namespace zem::regression {

std::string_view model_name(RegressionModel model) {
    switch (model) {
        case RegressionModel::cox:
            return "Proportional hazard (Cox) regression";
        case RegressionModel::exponential:
            return "Exponential regression";
        case RegressionModel::lognormal:
            return "Lognormal regression";
        case RegressionModel::normal:
            return "Normal regression";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string dependent_text(const survival::TimeSettings& times) {
    if (times.from_dates()) return "number of days computed from data";
    // The check comes before front(), which needs at least one time variable.
    return times.has_times() ? dat_variable(times.variables.front()).name : "NONE";
}

std::string predictors_text(std::span<const int> predictors, std::string_view ellipsis) {
    constexpr std::size_t MOST_NAMES = 5;
    constexpr int NAME_COLUMNS = 9;
    if (predictors.empty()) return "NONE";
    // The ellipsis goes in front because the last five names are the ones kept. Seven predictors
    // give the ellipsis followed by the third to the seventh name, each padded to nine columns.
    std::string text(predictors.size() > MOST_NAMES ? ellipsis : "");
    for (const int variable : predictors.last(std::min(predictors.size(), MOST_NAMES))) {
        text += padded(dat_variable(variable).name, NAME_COLUMNS);
    }
    return text;
}

void draw_title_and_file(std::string_view title) {
    constexpr int NAME_COLUMN = 55;
    const std::string& name = con_session().data_file_name;
    // A long file name moves to the left to stay clear of the right edge. On a screen of 80
    // columns, a name of 30 characters would start in column 49 instead of 55 and end in 78.
    const int last_column_that_fits = SCREEN_COLUMNS - 1 - static_cast<int>(name.size());
    con_put_text(2, TEXT_COLUMN, title);
    con_put_text(2, std::min(NAME_COLUMN, last_column_that_fits), name, Colour::value);
}

void draw_labelled(int row, int column, std::string_view label, std::string_view value) {
    con_put_text(row, column, label);
    // Written without a position: the value continues where the label ended, so the two calls must
    // stay together.
    con_write_text(value, Colour::value);
}

void draw_model(const Settings& settings) {
    draw_labelled(4, TEXT_COLUMN, "Model: ", model_name(settings.regression.model));
    con_put_text(5, TEXT_COLUMN, "Variables");
    // The start columns 10 and 8 make up for the different label lengths, 11 and 13, so both
    // values begin in column 21.
    draw_labelled(6, 10, "dependent: ", dependent_text(settings.times));
    draw_labelled(7, 8, "independent: ", predictors_text(settings.regression.predictors, "... "));
    draw_labelled(8, TEXT_COLUMN, "Variable with censoring indicator: ",
                  dat_variable(settings.times.censoring_variable).name);
}

void draw_hint(int row, std::string_view text) {
    // The field ends one column before the right edge, which leaves a frame drawn there intact.
    con_put_field(row, TEXT_COLUMN, SCREEN_COLUMNS - TEXT_COLUMN);
    con_write_text(text, Colour::prompt);
}

}  // namespace zem::regression
