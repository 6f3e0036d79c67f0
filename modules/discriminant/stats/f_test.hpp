#pragma once

#include <cstdint>
#include <optional>

namespace zem::discriminant {

struct DegreesOfFreedom {
    int df1;
    std::int64_t df2;
};

struct FTest {
    double f;
    DegreesOfFreedom df;
    std::optional<double> p;  ///< empty when a df is below 1
};

/// An F with its upper-tail p-level.
FTest f_test(double f, DegreesOfFreedom df);

/// The exact test of one variable's partial lambda: F = (1 - lambda) / lambda * df2 / df1.
FTest partial_lambda_test(double partial_lambda, DegreesOfFreedom df);

}  // namespace zem::discriminant
