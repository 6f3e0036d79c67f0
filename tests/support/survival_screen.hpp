#pragma once

#include <string>
#include <string_view>

#include "modules/survival/analysis.hpp"
#include "modules/survival/settings.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::survival {

/// A session with the time in variable 1, the censoring code in 2 and the groups 1 and 2 in 3.
class SurvivalScreen : public test::ScreenTest {
protected:
    void load(std::string_view csv) {
        test::write_data_file("DATA.ZEM", csv);
        test::load_data_file("DATA.ZEM");
    }

    /// Complete observations at the times 1, 2, ..., dealt out to the two groups.
    void load_cases(int count) {
        std::string csv = "TIME,CENS,GROUP\n";
        for (int i = 1; i <= count; ++i) {
            csv += std::to_string(i) + ",0," + std::to_string(1 + i % 2) + "\n";
        }
        load(csv);
    }

    /// The keys must lead back out of the set-up screen.
    void run(Analysis analysis, std::string_view keys) {
        settings.analysis = analysis;
        type(keys);
        run_analysis(settings);
        EXPECT_TRUE(all_keys_used());
    }

    Settings settings{.times = {.variables = {1}, .censoring_variable = 2},
                      .groups = {.variable = 3, .several_codes = {1, 2}}};
};

}  // namespace zem::survival
