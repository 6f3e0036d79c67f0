/*
 * Presents the counts of a fit and its test against the null model, once on the screen and once in
 * the listing. Both ways format the figures through test_texts and share_text, so they show the
 * same numbers, and differ only in layout. The screen version clears everything first and leaves
 * the rows below its last line to the caller's menu. Figures that need the test appear as dashes
 * when there is none.
 */
#include "modules/survival_regression/results/summary.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/survival_regression/setup/model_display.hpp"
#include "modules/survival_regression/stats/inference.hpp"

namespace zem::regression {
namespace {

constexpr std::string_view NOT_COMPUTED_TEXT = "  ----  ";
constexpr std::string_view TOTAL_LABEL = "Total number of valid observations: ";
constexpr std::string_view FINAL_LABEL = "Log-Likelihood of final solution: ";
constexpr std::string_view CHI_SQUARE_LABEL = "Chi-Square (Null model - final solution): ";
constexpr int LISTING_MARGIN = 3;

/// The figures of the test against the null model, as the screen and the listing show them.
struct TestTexts {
    std::string log_likelihood;
    std::string df;
    // This and the two texts below keep their dashes unless a test exists; the final
    // log-likelihood and df are filled in either case.
    std::string null_log_likelihood{NOT_COMPUTED_TEXT};
    std::string chi_square{NOT_COMPUTED_TEXT};
    std::string p{NOT_COMPUTED_TEXT};
};

std::string figure(double value) {
    return con_format_real_auto(value, {.width = 9});
}

/// Eight significant places whatever the sign, which a log-likelihood mostly has.
std::string likelihood_figure(double value) {
    // The width adds one place for the sign and one for the decimal point. For -512.3456789 there
    // are three digits before the point, which leaves five decimals: -512.34568, ten characters.
    constexpr int PLACES = 8;
    const double magnitude = std::abs(value);
    // Below 1 no digit before the point is counted. The test also keeps zero away from log10,
    // whose result of minus infinity could not be converted to int.
    const int before_point =
        magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    // More than eight digits before the point would make the decimals negative, hence the lower
    // bound of 0.
    return con_format_real(value,
                           {.width = PLACES + 2, .decimals = std::max(0, PLACES - before_point)});
}

// The null log-likelihood is shown only together with the test, even though the result has a field
// for it. The degrees of freedom are the number of predictors: three predictors give df=3.
TestTexts test_texts(const RegressionResult& result) {
    TestTexts texts{.log_likelihood = likelihood_figure(result.fit.log_likelihood),
                    .df = con_format_integer(std::ssize(result.sample.predictors), 2)};
    if (const auto test = test_against_null_model(result)) {
        texts.null_log_likelihood = likelihood_figure(result.null_log_likelihood);
        texts.chi_square = figure(test->chi_square);
        texts.p = con_format_p_level(test->p, {.width = 7, .decimals = 5});
    }
    return texts;
}

/// "  165 ( 72.37%)".
std::string share_text(const Sample& sample, std::int64_t count, int width) {
    // The width applies to the count alone; the percentage has six places with two decimals. A
    // count of 165 among 228 valid cases gives 72.37.
    return con_format_integer(count, width) + " (" +
           con_format_real(sample.percent_of_valid(count), {.width = 6, .decimals = 2}) + "%)";
}

// Uses row 9, between the model and the counts, which stays blank for a fit without strata.
void draw_strata(const Stratification& strata) {
    draw_labelled(9, TEXT_COLUMN,
                  "Stratified analysis by variable: ", dat_variable(strata.variable).name);
    draw_labelled(9, 62, "No. grps: ", con_format_integer(std::ssize(strata.codes), 2));
}

void draw_counts(const Sample& sample) {
    draw_labelled(10, TEXT_COLUMN, TOTAL_LABEL, con_format_integer(sample.valid(), 6));
    // The count before weighting is optional and is shown only when the sample has one.
    if (sample.cases_before_weighting) con_show_unweighted_count(*sample.cases_before_weighting);
    draw_labelled(11, 10, "uncensored: ", share_text(sample, sample.uncensored(), 6));
    draw_labelled(11, 42, "    censored:", share_text(sample, sample.censored(), 5));
}

void draw_test(const TestTexts& test) {
    draw_labelled(13, TEXT_COLUMN, FINAL_LABEL, test.log_likelihood);
    draw_labelled(14, TEXT_COLUMN, U"Log-Likelihood of Null model (all ß's=0): "_cp,
                  test.null_log_likelihood);
    draw_labelled(15, TEXT_COLUMN, CHI_SQUARE_LABEL, test.chi_square);
    draw_labelled(15, 58, "df=", test.df);
    draw_labelled(15, 69, "p=", test.p);
}

OutputLine listed(std::string_view label) {
    return OutputLine().put(LISTING_MARGIN, label);
}

void print_counts(const Sample& sample) {
    // The three counts end in the same column: 38 + 6 here, and 27 + 12 + 5 and 29 + 10 + 5 below,
    // where 12 and 10 are the lengths of the labels, all come to 44. A changed label or width
    // needs a new start column.
    OutputLine total = listed(TOTAL_LABEL).put(38, con_format_integer(sample.valid(), 6));
    if (sample.cases_before_weighting)
        con_put_unweighted_count(total, *sample.cases_before_weighting);
    out_print_line(total);
    out_print_line(
        OutputLine().put(27, "uncensored: " + share_text(sample, sample.uncensored(), 5)));
    out_print_line(OutputLine().put(29, "censored: " + share_text(sample, sample.censored(), 5)));
}

void print_test(const TestTexts& test) {
    out_print_line(listed(FINAL_LABEL).append(test.log_likelihood));
    // The listing spells out beta in plain letters where the screen has a ß.
    out_print_line(
        listed("Log-Likelihood of Null model (all beta's=0): ").append(test.null_log_likelihood));
    out_print_line(listed(CHI_SQUARE_LABEL)
                       .append(test.chi_square)
                       .put(56, "df=" + test.df)
                       .put(65, "p=" + test.p));
}

}  // namespace

void draw_summary(const RegressionResult& result, const Settings& settings) {
    // Must come first, since it wipes the whole screen.
    con_clear_screen();
    draw_title_and_file("Regression Results");
    con_draw_frame({1, 1, SCREEN_COLUMNS, FRAME_HEIGHT}, FrameStyle::single_line);
    // The lines close off the title, the model with the counts, and the test; the menu starts in
    // row 17, just below the last one.
    for (const int row : {3, 12, 16}) {
        con_draw_hline(U"├─┤"_cp, row, 1, SCREEN_COLUMNS);
    }
    draw_model(settings);
    if (result.by_strata) draw_strata(settings.regression.strata);
    draw_counts(result.sample);
    draw_test(test_texts(result));
}

// Works from the result alone, without the settings, so the variables of the model are not named
// here.
void print_summary(const RegressionResult& result) {
    out_print_result_header();
    out_skip_lines(2);
    out_print_line(listed("Regression Results: ").put(24, model_name(result.model)));
    out_skip_lines();
    print_counts(result.sample);
    out_skip_lines();
    print_test(test_texts(result));
    out_skip_lines(2);
}

}  // namespace zem::regression
