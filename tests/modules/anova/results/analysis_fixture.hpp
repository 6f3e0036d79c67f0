#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../stats/sample_tables.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/anova/data/cell_reader.hpp"
#include "modules/anova/results/analysis.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {

/// The results screens, on a data file that has had its data pass.
class AnalysisTest : public ScreenTest {
protected:
    static constexpr std::string_view DATA_FILE = "DATA.ZEM";

    static void use_csv(std::string_view csv) {
        write_data_file(DATA_FILE, csv);
        load_data_file(DATA_FILE);
    }

    static void use_data_set(const std::string& name) {
        write_data_set(DATA_FILE, "anova/" + name);
        load_data_file(DATA_FILE);
    }

    /// The file has the between factors first, then the dependent variables and the covariates.
    anova::Analysis analyse(const anova::AnovaDesign& stated) {
        int number = 0;
        const auto next = [&](std::ptrdiff_t count) {
            std::vector<int> numbers(count);
            for (int& n : numbers) {
                n = ++number;
            }
            return numbers;
        };
        selection_ = {next(std::ssize(stated.between)), next(stated.dependent_count),
                      next(stated.covariate_count)};
        table_ = std::get<anova::CellTable>(anova::mnv_read_cell_data(selection_, built(stated)));
        return {selection_, *table_, settings_};
    }

    /// The first screen that held the text.
    std::string screen_with(std::string_view text) const {
        for (const std::string& shown : screens()) {
            if (shown.find(text) != std::string::npos) return shown;
        }
        ADD_FAILURE() << "never shown: " << text;
        return {};
    }

    /// The numbers behind a row's label in the first table with that title.
    std::vector<double> table_row(std::string_view title, std::string_view label) const {
        return numbers_after(screen_with(title), "│ " + std::string(label));
    }

private:
    anova::AnovaSelection selection_;
    std::optional<anova::CellTable> table_;
    anova::ResultsSettings settings_;
};

inline auto figures(const std::vector<double>& expected, double tolerance = 1e-4) {
    return ::testing::Pointwise(::testing::DoubleNear(tolerance), expected);
}

}  // namespace zem::test
