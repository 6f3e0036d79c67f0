/*
 * Makes the tables that the statistics tests share, from CSV files whose rows are either single
 * observations or cells with a count. Most go through tabulate, which turns the codes of a row
 * into levels and adds to the cell they select; two tables are filled directly and rely on the
 * order of the file. The rest are small helpers that turn formulas into models, models into text
 * and levels into cell values.
 */
#include "fixtures.hpp"

#include "modules/loglinear/stats/model_syntax.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::loglinear {
namespace {

// The codes of a column run upwards from first_code without gaps, so that code less first_code is
// a level from 0 to levels - 1.
struct CodedFactor {
    std::string_view column;
    std::size_t levels;
    double first_code = 1;
};

// Levels count from 0 here. In the titanic table the strides are 1, 4, 8 and 16, so the levels 3,
// 1, 0, 1 give 3 + 4 + 0 + 16 = cell 23.
std::size_t cell_index(const TableShape& shape, const std::vector<std::size_t>& levels) {
    std::size_t cell = 0;
    for (std::size_t factor = 0; factor < levels.size(); ++factor) {
        cell += levels[factor] * shape.stride(factor);
    }
    return cell;
}

/// Without a column of counts every row is one observation.
Table tabulate(std::string_view name, const std::vector<CodedFactor>& factors,
               std::string_view counts = {}) {
    const test::CsvTable csv(name);
    // Holds the number of levels of each factor until the shape is made, and then the levels of
    // the current row. The table must therefore be made before the loop overwrites them.
    std::vector<std::size_t> levels;
    for (const CodedFactor& factor : factors) {
        levels.push_back(factor.levels);
    }
    Table table{TableShape(levels)};
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        for (std::size_t f = 0; f < factors.size(); ++f) {
            const double code = csv.at(row, factors[f].column).value();
            levels[f] = static_cast<std::size_t>(code - factors[f].first_code);
        }
        // Adding lets rows with the same codes pile up in one cell.
        table[cell_index(table.shape(), levels)] +=
            counts.empty() ? 1.0 : csv.at(row, counts).value();
    }
    return table;
}

}  // namespace

Table admit_table() {
    return tabulate("loglinear/admit", {{"ADMIT", 2}, {"GENDER", 2}, {"DEPT", 6}}, "COUNT");
}

Table aids2_table() {
    return tabulate("loglinear/aids2", {{"STATE", 2},
                                        {"SEX", 2},
                                        {"STATUS", 2},
                                        {"HS", 2},
                                        {"AGE", 2},
                                        {"EARLY", 2},
                                        {"SURV", 2}});
}

Table birthwt_table() {
    return tabulate("loglinear/birthwt",
                    {{"LOW", 2, 0}, {"RACE", 3}, {"SMOKE", 2, 0}, {"UI", 2, 0}});
}

Table caith_table() {
    const test::CsvTable csv("loglinear/caith");
    std::vector<double> counts;
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        // Hair is the first factor and varies fastest in a table, so the five hair columns of a
        // row go in before the next row.
        for (const char* hair : {"FAIR", "RED", "MEDIUM", "DARK", "BLACK"}) {
            counts.push_back(csv.at(row, hair).value());
        }
    }
    return {TableShape({5, 4}), counts};
}

Table cars93_table() {
    return tabulate("loglinear/cars93", {{"TYPE", 6}, {"AIRBAGS", 3}, {"ORIGIN", 2}});
}

Table haireye_table() {
    return tabulate("loglinear/haireye", {{"HAIR", 4}, {"EYE", 4}, {"SEX", 2}}, "COUNT");
}

Table quine_table() {
    return tabulate("loglinear/quine", {{"ETH", 2}, {"SEX", 2}, {"AGE", 4}, {"LRN", 2}});
}

Table three7_table() {
    // The counts are taken as they stand, so the file has to list all 3^7 = 2187 cells in table
    // order.
    return {TableShape(std::vector<std::size_t>(7, 3)),
            test::CsvTable("loglinear/three7").column("COUNT")};
}

Table titanic_table() {
    return tabulate("loglinear/titanic", {{"CLASS", 4}, {"SEX", 2}, {"AGE", 2}, {"SURVIVED", 2}},
                    "COUNT");
}

Model model_of(std::string_view formula) {
    // A formula that does not parse makes std::get throw. The limit is MAX_FACTORS and not the
    // factors of a table, so a class such as 14 gets through for a table of three factors.
    return std::get<Model>(parse_model_formula(formula, MAX_FACTORS));
}

std::string text_of(const Model& model) {
    std::string text;
    for (const GeneratingClass each : model) {
        text += (text.empty() ? "" : " ") + effect_code(each);
    }
    return text;
}

double cell_of(const Table& table, std::vector<std::size_t> levels) {
    // The levels are a copy, so they can be lowered to count from 0; a level of 0 would wrap
    // around.
    for (std::size_t& level : levels) {
        --level;
    }
    return table[cell_index(table.shape(), levels)];
}

}  // namespace zem::loglinear
