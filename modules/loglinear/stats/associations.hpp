#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "modules/loglinear/stats/chi_square.hpp"
#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/settings.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// The numbers are those shown behind "System error".
enum class AssociationStatus {
    done = 0,
    too_few_factors = 1,
    too_few_levels = 2,
    negative_cell = 5,
    stopped = -99,  ///< by the call-back
};

/// That all interactions of k factors are zero: the model of all effects of order k - 1 against
/// that of all effects of order k. Pearson's is the difference of two statistics and can be
/// negative; its p is then 1. Both are empty when either fit did not converge.
struct KFactorTest {
    std::size_t order;  ///< k
    int df;
    std::optional<ChiSquareTest> likelihood_ratio;
    std::optional<ChiSquareTest> pearson;
};

/// Brown's (1976) two tests of one effect. Each has the effect's number of parameters as df, less
/// those that the empty margins of its own fits take: the partial test's in the whole table, the
/// marginal test's in the effect's marginal table. A test is empty when one of its fits did not
/// converge.
struct EffectTest {
    GeneratingClass effect;
    int df;  ///< of the partial test
    std::optional<ChiSquareTest>
        partial;      ///< leaving it out of the model of all effects of its order
    int marginal_df;  ///< of the marginal test
    std::optional<ChiSquareTest> marginal;  ///< leaving it out of its own marginal table
};

struct AssociationTests {
    AssociationStatus status = AssociationStatus::done;  ///< without `done` the lists are empty
    std::vector<KFactorTest> k_factor;                   ///< k = 1 .. number of factors
    std::vector<EffectTest> effects;  ///< 1 2 3 12 13 23: all but the effect of every factor
    bool converged = true;            ///< false when some test is empty for that reason
};

struct AssociationProgress {
    std::size_t order;   ///< of the effects being tested
    std::size_t tested;  ///< effects so far, of any order
};

/// Called at the start of each order and after each effect. Returns false to stop the tests.
using AssociationCallback = std::function<bool(const AssociationProgress&)>;

/// The number of effects of every order, against which progress is shown.
constexpr std::size_t count_effects(std::size_t factors) {
    return (std::size_t{1} << factors) - 1;
}

/// Screens the effects of the counts plus delta. Each model is fitted to the criterion of the
/// settings, or to one tight enough for the figures that are shown; a fit that takes more cycles
/// than the settings allow leaves the tests that need it empty, and the others stand.
AssociationTests llm_test_k_factor_effects(const Table& counts, const FitSettings& settings,
                                           const AssociationCallback& on_progress = {});

}  // namespace zem::loglinear
