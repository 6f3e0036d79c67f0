/*
 * Reads a CSV data set below the source directory into memory and hands its cells out as optional
 * numbers. The constructor takes the first line as column names and parses every later line into a
 * row. Both column() and csv_with_weights() fetch their cells through at(), so an unknown column
 * or an empty cell ends in an exception there too.
 */
#include "tests/support/csv_table.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zem::test {
namespace {

std::vector<std::string> split_cells(const std::string& line) {
    // Starting with one cell makes the count one more than the commas: "5,,1" gives "5", "" and
    // "1".
    std::vector<std::string> cells(1);
    for (const char c : line) {
        if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

std::filesystem::path csv_path(std::string_view name) {
    return std::filesystem::path(ZEM_SOURCE_DIR) / "tests/data" / (std::string(name) + ".csv");
}

CsvTable::CsvTable(std::string_view name) {
    std::ifstream file(csv_path(name));
    std::string line;
    if (!std::getline(file, line)) throw std::runtime_error("cannot read " + std::string(name));
    names_ = split_cells(line);
    while (std::getline(file, line)) {
        auto& row = rows_.emplace_back();
        for (const std::string& cell : split_cells(line)) {
            row.push_back(cell.empty() ? std::nullopt : std::optional(std::stod(cell)));
        }
    }
}

std::optional<double> CsvTable::at(std::size_t row, std::string_view column) const {
    // An unknown name yields the index names_.size(), which the checked at() rejects for a row no
    // longer than the header.
    return rows_.at(row).at(std::ranges::find(names_, column) - names_.begin());
}

std::vector<double> CsvTable::column(std::string_view column) const {
    std::vector<double> values;
    values.reserve(rows());
    for (std::size_t row = 0; row < rows(); ++row) {
        values.push_back(at(row, column).value());
    }
    return values;
}

std::string CsvTable::csv_with_weights(std::span<const std::string_view> columns,
                                       std::span<const std::string_view> weights) const {
    std::ostringstream csv;
    for (const std::string_view name : columns) {
        csv << name << ',';
    }
    csv << "W\n";
    for (std::size_t row = 0; row < rows(); ++row) {
        for (const std::string_view name : columns) {
            csv << at(row, name).value() << ',';
        }
        // The weights are copied as text, so all their digits survive. The list must not be empty,
        // because its size is the divisor.
        csv << weights[row % weights.size()] << '\n';
    }
    return csv.str();
}

}  // namespace zem::test
