#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem::test {

/// A public data set from tests/data, for tests of the statistics that need no data file.
class CsvTable {
public:
    /// `name` is the path below tests/data without the extension, such as "survival/tongue".
    explicit CsvTable(std::string_view name);

    std::size_t rows() const { return rows_.size(); }

    /// Empty where the cell is empty. Throws for an unknown column.
    std::optional<double> at(std::size_t row, std::string_view column) const;

    /// A column without empty cells. Throws when it has one.
    std::vector<double> column(std::string_view column) const;

private:
    std::vector<std::string> names_;
    std::vector<std::vector<std::optional<double>>> rows_;
};

/// The CSV file behind such a name.
std::filesystem::path csv_path(std::string_view name);

}  // namespace zem::test
