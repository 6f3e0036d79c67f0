#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/anova/stats/design/anova_design.hpp"
#include "modules/common/dialogs/group_codes.hpp"
#include "modules/common/dialogs/two_lists.hpp"

namespace zem::anova {

/// The variables chosen, by their numbers in the data file.
struct AnovaSelection {
    std::vector<int> independents;  ///< one for each between factor
    std::vector<int> dependents;
    std::vector<int> covariates;

    /// The dependent variables, then the covariates: the variables of a cell, in its order.
    std::vector<int> cell_variables() const {
        std::vector<int> numbers = dependents;
        numbers.insert(numbers.end(), covariates.begin(), covariates.end());
        return numbers;
    }
};

/// What the main menu gathers. Choosing the variables starts it afresh.
struct DesignSettings {
    AnovaSelection selection;
    AnovaDesign design;
    GroupCodeTexts code_texts;

    bool lacks_codes() const {
        return !design.between.empty() && design.between.front().codes.empty();
    }
};

enum class RepeatedMeasuresTests { both, univariate, multivariate };

struct OutputOptions {
    bool sums_of_squares = false;
    RepeatedMeasuresTests tests = RepeatedMeasuresTests::both;
    bool discriminant_analysis = false;
    bool regression_results = false;
    bool adjusted_means = false;
    bool epsilons = false;
    bool sphericity_test = false;
};

/// What the results screens remember from one analysis to the next.
struct ResultsSettings {
    OutputOptions options;
    std::string effect_label;
    double marking_level = 0.05;  ///< of the summary of all effects
};

struct Settings {
    DesignSettings stated;
    TwoListTexts list_texts;
    ResultsSettings results;
    std::optional<int> warned_file;  ///< the stamp of the last that had default missing codes
};

}  // namespace zem::anova
