#pragma once

#include <vector>

#include "modules/common/dialogs/group_codes.hpp"
#include "modules/common/dialogs/two_lists.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/model.hpp"
#include "modules/survival_regression/stats/sample.hpp"

namespace zem::regression {

enum class Analysis { life_table, regression };

struct Stratification {
    bool on = false;
    int variable = 0;  ///< 0 until one is chosen
    std::vector<int> codes;
    GroupCodeTexts code_texts;

    bool complete() const { return !on || (variable != 0 && !codes.empty()); }
};

struct RegressionSettings {
    RegressionModel model = RegressionModel::cox;
    std::vector<int> predictors;  ///< the numbers of the independent variables
    TwoListTexts variable_texts;
    Stratification strata;
    RegressionOptions options;
    std::vector<double> start_values;  ///< of the Cox model, one for each predictor
    MissingData missing_data = MissingData::casewise_deletion;

    int predictor_count() const { return static_cast<int>(predictors.size()); }

    void forget_variables() {
        predictors.clear();
        variable_texts = {};
        strata = {};
    }
};

/// All that the user has chosen. The two analyses share the times and the censoring codes.
struct Settings {
    Analysis analysis = Analysis::life_table;
    survival::TimeSettings times;
    survival::LifeTableSettings life_table;
    RegressionSettings regression;

    void forget_variables() {
        times.forget_variables();
        life_table.forget_variables();
        regression.forget_variables();
    }
};

}  // namespace zem::regression
