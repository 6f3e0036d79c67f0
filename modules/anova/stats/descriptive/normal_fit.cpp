/*
 * Sorts a sample into classes, computes how many cases a normal distribution with the sample's
 * mean and standard deviation puts into each, and compares the two columns by a Kolmogorov-Smirnov
 * and a chi-square test. The order of steps matters: both columns of counts have to be filled
 * before `cumulate` runs, and the Kolmogorov-Smirnov distance reads the cumulative columns.
 * Chi-square reads the plain counts alone.
 */
#include "modules/anova/stats/descriptive/normal_fit.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

#include "framework/data/math/probability.hpp"
#include "modules/anova/stats/descriptive/group_statistics.hpp"
#include "modules/anova/stats/descriptive/interval_index.hpp"

namespace zem::anova {
namespace {

struct CriticalValue {
    double lambda;  ///< of d sqrt(N)
    double p;
};

// Ordered from the largest lambda down, so that the first one exceeded gives the smallest p.
constexpr std::array<CriticalValue, 5> KOLMOGOROV_CRITICAL_VALUES{
    {{1.63, 0.01}, {1.36, 0.05}, {1.22, 0.10}, {1.14, 0.15}, {1.07, 0.20}}};

constexpr double LEAST_EXPECTED_COUNT = 3;
// The mean and the standard deviation, both taken from the sample.
constexpr int ESTIMATED_PARAMETERS = 2;

std::vector<FrequencyClass> count_classes(std::span<const double> values, const ClassScale& scale) {
    assert(scale.width > 0);
    // Index of the last class: 0 to 10 in steps of 2 gives 4, hence five classes. Rounding to the
    // nearest integer absorbs an inexact quotient, and the maximum keeps at least one class.
    const auto last =
        std::max<std::int64_t>(std::llround((scale.high - scale.low) / scale.width) - 1, 0);
    std::vector<FrequencyClass> classes;
    for (std::int64_t i = 0; i <= last; ++i) {
        classes.push_back({.upper_boundary = scale.low + static_cast<double>(i + 1) * scale.width});
    }
    for (const double value : values) {
        const std::int64_t i = interval_index(value, scale.low, scale.width);
        // A value equal to `high` has an index one past the end, here 5 for 10 in the example
        // above, and is counted in the last class.
        ++classes[std::clamp<std::int64_t>(i, 0, last)].observed.count;
    }
    return classes;
}

/// P(a < Z < b), from the nearer tail so that a far class keeps its digits.
double normal_area(double a, double b) {
    const auto above = [](double z) { return 0.5 * std::erfc(z / std::numbers::sqrt2); };
    // Both branches subtract upper-tail areas, the second one after mirroring the interval at 0.
    // Between 9 and 10, differences of the lower-tail areas would be 1 - 1 = 0.
    return a > 0 ? above(a) - above(b) : above(-b) - above(-a);
}

void expect_counts(std::vector<FrequencyClass>& classes, double n, double mean, double s) {
    // The open ends on both sides make the expected counts add up to n, as the observed ones do.
    double lower = -HUGE_VAL;
    for (FrequencyClass& row : classes) {
        const double upper = &row == &classes.back() ? HUGE_VAL : (row.upper_boundary - mean) / s;
        row.expected.count = n * normal_area(lower, upper);
        lower = upper;
    }
}

void cumulate(std::vector<FrequencyClass>& classes, ClassFrequency FrequencyClass::*column,
              double n) {
    double sum = 0;
    for (FrequencyClass& row : classes) {
        ClassFrequency& frequency = row.*column;
        sum += frequency.count;
        frequency.cumulative = sum;
        frequency.percent = 100 * frequency.count / n;
        frequency.cumulative_percent = 100 * sum / n;
    }
}

KolmogorovSmirnovTest kolmogorov_smirnov(std::span<const FrequencyClass> classes, double n) {
    double d = 0;
    for (const FrequencyClass& row : classes) {
        d = std::max(d, std::abs(row.observed.cumulative - row.expected.cumulative) / n);
    }
    for (const CriticalValue& critical : KOLMOGOROV_CRITICAL_VALUES) {
        // With n = 100 and d = 0.13 the statistic is 1.3, which exceeds 1.22 but not 1.36, so p is
        // below 0.10.
        if (d * std::sqrt(n) > critical.lambda) return {.d = d, .p_below = critical.p};
    }
    return {.d = d};
}

ChiSquareFit chi_square_fit(std::span<const FrequencyClass> classes) {
    double chi_square = 0;
    int pooled_classes = 0;
    double observed = 0;
    double expected = 0;
    for (const FrequencyClass& row : classes) {
        observed += row.observed.count;
        expected += row.expected.count;
        // Classes are merged until they expect 3 cases: 1, 1.5 and 4 become one class of 6.5. The
        // last class closes the remainder even if it expects fewer, so that no cases are dropped.
        if (expected < LEAST_EXPECTED_COUNT && &row != &classes.back()) continue;
        if (expected > 0) chi_square += (observed - expected) * (observed - expected) / expected;
        ++pooled_classes;
        observed = expected = 0;
    }
    // One degree is lost to the fixed total and two to the estimates: 7 pooled classes leave 4.
    // With three or fewer, df is 0.
    const int df = std::max(pooled_classes - ESTIMATED_PARAMETERS - 1, 0);
    return {.chi_square = chi_square, .df = df, .p = dat_chi_square_p(chi_square, df)};
}

}  // namespace

int normal_fit_class_limit(std::int64_t n) {
    // A tenth of the cases, held between 20 and 40: 250 values give 25.
    return static_cast<int>(std::clamp<std::int64_t>(n / 10, 20, 40));
}

std::optional<NormalityTests> test_normality(std::span<const double> values,
                                             const ClassScale& scale) {
    const GroupStatistics sample = sample_statistics(values);
    // This also returns for an empty sample, which must happen before `minmax`, as that requires
    // at least one value.
    if (sample.standard_deviation.value_or(0) <= 0) return std::nullopt;
    const auto [minimum, maximum] = std::ranges::minmax(values);
    if (maximum - minimum < scale.width) return std::nullopt;

    const auto n = static_cast<double>(values.size());
    std::vector<FrequencyClass> classes = count_classes(values, scale);
    expect_counts(classes, n, *sample.mean, *sample.standard_deviation);
    cumulate(classes, &FrequencyClass::observed, n);
    cumulate(classes, &FrequencyClass::expected, n);
    return NormalityTests{.count = std::ssize(values),
                          .minimum = minimum,
                          .maximum = maximum,
                          .classes = classes,
                          .kolmogorov_smirnov = kolmogorov_smirnov(classes, n),
                          .chi_square = chi_square_fit(classes)};
}

}  // namespace zem::anova
