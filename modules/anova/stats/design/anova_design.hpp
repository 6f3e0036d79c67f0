#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace zem::anova {

/// Between-groups and repeated-measures factors together.
inline constexpr int MNV_MAX_FACTORS = 9;

/// Factors by their index: the between-groups factors first, then the repeated-measures factors.
using FactorSet = std::bitset<MNV_MAX_FACTORS>;

struct Factor {
    std::string name;
    std::vector<int> codes;  ///< of a between factor: the data code of each level
    /// Of a nested factor: within each level of what it is nested in. A between factor that is not
    /// nested has as many levels as codes, whatever stands here.
    int levels = 0;
    FactorSet nested_in;
    bool random = false;
};

enum class CovariateKind {
    fixed,     ///< one value serves every occasion
    changing,  ///< divided over the occasions like the dependent variables
};

/// The design as the user states it; `mnv_build_design` checks it.
struct AnovaDesign {
    std::vector<Factor> between;
    std::vector<Factor> within;
    int dependent_count = 0;
    int covariate_count = 0;
    CovariateKind covariate_kind = CovariateKind::fixed;
    std::optional<int> control_group_code;
};

}  // namespace zem::anova
