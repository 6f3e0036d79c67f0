#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/discriminant/stats/group_moments.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {

struct SampleCase {
    int group;
    std::vector<double> values;
};

/// Cases in memory, for the tests of the statistics.
struct Sample {
    int groups;
    std::vector<std::string> names;
    std::vector<SampleCase> cases;

    int variable(std::string_view name) const;
    GroupMoments moments() const;
    GroupStatistics statistics() const;

    /// A run taken to its end.
    StepwiseRun run(const StepwiseOptions& options) const;

    /// Such as "+DISP +QSEC -DISP".
    std::string steps(const StepwiseRun& run) const;
};

Sample crabs();
Sample mtcars();

/// With missing values substituted by means.
Sample pima();

/// Two groups of 16 on a factorial of errors e = +-1, with s = 0 or 1 for the group:
/// A = e1 + 3 s, B = e2 + 2 s, SUM = A + B + e3 / 2, NOISE = e4. So lambda = 1 / (1 + D^2 / 4),
/// with D^2 = 100/9 for SUM, 12.2 for SUM and A, and 13 for any set that holds A and B.
Sample factorial();

/// A case's values of the entered variables.
std::vector<double> entered_values(const SampleCase& sample_case, const Model& model);

/// A variable's place among the entered ones.
int position(const Model& model, int variable);

}  // namespace zem::discriminant
