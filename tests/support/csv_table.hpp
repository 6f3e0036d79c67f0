#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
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

    /// Those columns as CSV text with a header row, and a last column W that takes the weights in
    /// turn, row after row. The cells must not be empty.
    std::string csv_with_weights(std::span<const std::string_view> columns,
                                 std::span<const std::string_view> weights) const;

private:
    std::vector<std::string> names_;
    std::vector<std::vector<std::optional<double>>> rows_;
};

/// 2 - 2^-52, 1 and 0.07 x 100 as another program writes them with 17 digits: weights that count
/// 2, 1 and 7 copies.
inline constexpr std::array<std::string_view, 3> NEAR_WHOLE_WEIGHTS{"1.9999999999999998", "1",
                                                                    "7.0000000000000009"};

/// The CSV file behind such a name.
std::filesystem::path csv_path(std::string_view name);

}  // namespace zem::test
