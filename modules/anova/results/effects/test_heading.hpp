#pragma once

#include <string>

namespace zem::anova {

/// Why a test is made. That decides the titles of its tables, and which output options apply.
enum class TestKind { effect, post_hoc, planned_comparison, pooled, parallelism, regression };

/// The second and the third title line of every table of a test; either may be empty.
struct TestHeading {
    TestKind kind;
    std::string effect;  ///< "MAIN EFFECT: WOOL"
    std::string error;   ///< "ERROR: WITHIN"
};

}  // namespace zem::anova
