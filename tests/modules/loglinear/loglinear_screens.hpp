/*
 * Supplies the screen tests of the module with a fixture that puts CSV text into a data file and
 * loads it, and with helpers that make coded factors for a table shape and copy out a table's
 * cells.
 */
#pragma once

#include <numeric>
#include <string>
#include <vector>

#include "modules/loglinear/data/loglin_table.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::loglinear {

class LoglinearScreens : public test::ScreenTest {
protected:
    // The file has to be written before it is loaded, and a second call replaces the data under
    // the same name.
    static void load(std::string_view csv) {
        test::write_data_file("DATA.ZEM", csv);
        test::load_data_file("DATA.ZEM");
    }
};

/// Factors "F1", "F2", ... with the codes 1, 2, ...
inline std::vector<Factor> typed_factors(const TableShape& shape) {
    std::vector<Factor> factors;
    for (std::size_t factor = 0; factor < shape.factors(); ++factor) {
        std::vector<int> codes(shape.levels(factor));
        std::iota(codes.begin(), codes.end(), 1);
        factors.push_back({.label = "F" + std::to_string(factor + 1), .codes = codes});
    }
    return factors;
}

inline std::vector<double> values_of(const Table& table) {
    return {table.values().begin(), table.values().end()};
}

}  // namespace zem::loglinear
