#pragma once

#include <string>

#include "modules/survival_regression/settings.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::regression {

/// Twelve sound cases, and settings for a Cox regression of TIME on X.
class TrialTest : public test::ScreenTest {
protected:
    static constexpr int TIME = 1;
    static constexpr int CENSORED = 2;
    static constexpr int X = 3;
    static constexpr int GROUP = 4;
    static constexpr int WEIGHT = 5;

    TrialTest() { load(); }

    /// Further rows of TIME, CENSORED, X, GROUP and WEIGHT go behind the twelve.
    static void load(const std::string& rows = "") {
        test::write_data_file(
            "TRIAL.ZEM",
            "TIME,CENSORED,X,GROUP,WEIGHT\n"
            "3,0,4,1,1\n5,0,-2,-1,1\n6,1,7,1,1\n8,0,5,-1,1\n9,0,9,1,1\n9,0,-1,-1,1\n"
            "12,0,3,1,1\n14,1,6,-1,1\n17,0,8,1,1\n21,0,2,-1,1\n25,0,5,1,1\n30,0,4,-1,1\n" +
                rows);
        test::load_data_file("TRIAL.ZEM");
    }

    Settings settings{.analysis = Analysis::regression,
                      .times = {.variables = {TIME}, .censoring_variable = CENSORED},
                      .regression = {.predictors = {X}}};
};

}  // namespace zem::regression
