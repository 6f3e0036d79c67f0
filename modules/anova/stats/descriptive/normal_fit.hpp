#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zem::anova {

/// The tick budget with which the range of n values is scaled into classes.
int normal_fit_class_limit(std::int64_t n);

/// Classes of equal width from `low` to `high`: a scaled axis that covers the values.
struct ClassScale {
    double low;
    double high;
    double width;
};

/// The four columns that the frequency table has for observed and for expected counts.
struct ClassFrequency {
    double count = 0;
    double cumulative = 0;
    double percent = 0;
    double cumulative_percent = 0;
};

struct FrequencyClass {
    double upper_boundary = 0;  ///< a value equal to it belongs to the next class
    ClassFrequency observed;
    ClassFrequency expected;  ///< the first and the last class take in the tails

    double residual() const { return observed.count - expected.count; }
};

/// Taken at the class boundaries.
struct KolmogorovSmirnovTest {
    double d = 0;
    std::optional<double> p_below;  ///< .01, .05, .10, .15 or .20; empty when not significant
};

/// A class that expects fewer than 3 cases is pooled into the next.
struct ChiSquareFit {
    double chi_square = 0;
    int df = 0;
    double p = 1;
};

struct NormalityTests {
    std::int64_t count = 0;
    double minimum = 0;
    double maximum = 0;
    std::vector<FrequencyClass> classes;
    KolmogorovSmirnovTest kolmogorov_smirnov;
    ChiSquareFit chi_square;
};

/// Compares values, in any order, with the normal distribution of their mean and standard
/// deviation. Empty when they have no variance, or too little for the classes to tell them apart.
std::optional<NormalityTests> test_normality(std::span<const double> values,
                                             const ClassScale& scale);

}  // namespace zem::anova
