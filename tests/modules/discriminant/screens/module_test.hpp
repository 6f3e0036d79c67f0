#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/weight.hpp"
#include "modules/discriminant/analysis.hpp"
#include "modules/discriminant/settings.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::discriminant {

/// Two groups of three cases with the means (2, 2) and (12, 5). The fourth case lacks X, and the
/// last belongs to no group. W weights the second case 2.5 times.
inline constexpr std::string_view SMALL_DATA =
    "G,X,Y,W\n"
    "1,1,1,1\n1,2,4,2.5\n1,3,1,1.9\n1,,6,1\n"
    "7,11,4,1\n7,12,7,1\n7,13,4,1\n"
    "9,21,5,1\n";

class ModuleTest : public test::ScreenTest {
protected:
    /// The first variable of the file groups the cases, and the next `variables` are analysed.
    void define(std::string_view csv, std::vector<int> codes, int variables) {
        test::write_data_file("DATA.ZEM", csv, ValueSize::double_precision);
        define_in("DATA.ZEM", std::move(codes), variables);
    }

    void define_small() { define(SMALL_DATA, {1, 7}, 2); }

    void define_cars() {
        test::write_data_set("CARS.ZEM", "discriminant/mtcars");
        define_in("CARS.ZEM", {4, 6, 8}, 6);
    }

    static void weight_by(int variable) { dat_weight() = {.on = true, .variable = variable}; }

    /// From the data pass on; the keys must leave the options panel.
    void analyse(std::string_view keys) {
        type(keys);
        dsc_run_analysis(settings);
        EXPECT_TRUE(all_keys_used());
    }

    /// The last screen that held the text.
    std::string screen_with(std::string_view text) const {
        const std::vector<std::string> shown = screens();
        const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const std::string& each) {
            return each.find(text) != std::string::npos;
        });
        return found == shown.rend() ? "" : *found;
    }

    /// The cases of a file, each without its number. The file becomes the current one.
    static std::vector<std::vector<double>> cases_of(std::string_view file) {
        test::load_data_file(file);
        std::vector<std::vector<double>> cases;
        const PassEnd end = dat_for_each_case(
            [&](const Case& c) { cases.emplace_back(c.values.begin() + 1, c.values.end()); },
            {.apply_selection_and_weight = false});
        EXPECT_EQ(end, PassEnd::complete);
        return cases;
    }

    void define_in(std::string_view file, std::vector<int> codes, int variables) {
        test::load_data_file(file);
        settings.spec = {.grouping_variable = 1, .codes = std::move(codes)};
        for (int i = 0; i < variables; ++i) {
            settings.spec.variables.push_back(i + 2);
        }
    }

    Settings settings;
};

}  // namespace zem::discriminant
