/*
 * Writes a test as one line of text, padded to fixed columns for the listing or squeezed for a
 * title. The F line and the Rao line share one helper for everything after the bracket, so they
 * line up under each other. short_test_line chooses between the two by the number of measures and
 * then takes the padding out.
 */
#include "modules/anova/results/effects/test_line.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"

namespace zem::anova {
namespace {

// The width grows with the text, so a long number pushes the line out rather than losing digits.
std::string at_least(std::string_view text, int width) {
    return right_justified(text, std::max(width, static_cast<int>(text.size())));
}

/// The p-level as a bound that holds at the four decimals shown.
std::string bound_text(std::optional<double> p) {
    // A missing p goes through the same format without a bound, since there is no value to bound.
    const auto format = [](std::optional<double> value) {
        return con_format_real(value, {.width = 5, .decimals = 4});
    };
    return p ? con_format_bound_above(*p, format) : format(p);
}

/// What follows the opening bracket.
std::string figures(std::string_view df1, std::string_view df2, std::optional<double> value,
                    std::optional<double> p) {
    return at_least(df1, 4) + "," + at_least(df2, 6) +
           ")=" + con_format_real(value, {.width = 8, .decimals = 2}) + "; p<" + bound_text(p);
}

// Just the part from the bracket to the semicolon is squeezed, which keeps the blanks in "Rao R ("
// and before "p<". Both characters must be in the line, as substr throws otherwise;
// short_test_line therefore never passes an empty line.
std::string without_padding(std::string_view line) {
    const std::size_t open = line.find('(');
    const std::size_t semicolon = line.find(';');
    return std::string(line.substr(0, open)) +
           out_squeeze_text(line.substr(open, semicolon - open)) +
           std::string(line.substr(semicolon));
}

}  // namespace

std::string df_text(double df) {
    // Approximate degrees of freedom may be fractions and are rounded here: 47.6 gives "48".
    constexpr double AS_GOOD_AS_INFINITE = 1e7;
    return df < AS_GOOD_AS_INFINITE ? std::to_string(std::llround(df)) : "inf";
}

std::string f_line(const FTest& test) {
    return "F(" +
           figures(std::to_string(test.effect.df), std::to_string(test.error.df), test.f, test.p);
}

std::string mnv_write_rao_line(const MultivariateTests& tests) {
    if (!tests.rao) return {};
    const RaoF& rao = *tests.rao;
    return "Rao R (" + figures(df_text(rao.df1), df_text(rao.df2), rao.f, rao.p);
}

std::string short_test_line(const TestMatrices& test) {
    if (test.measures() == 1) {
        const FTest averaged = averaged_tests(test).front();
        return averaged.f ? without_padding(f_line(averaged)) : "";
    }
    const Outcome<MultivariateTests> tests = multivariate_tests(test);
    return tests && tests->rao ? without_padding(mnv_write_rao_line(*tests)) : "";
}

}  // namespace zem::anova
