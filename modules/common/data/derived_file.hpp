#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/files/data_file_writer.hpp"

namespace zem {

/// The format words of a saved table's variables, and of saved scores.
inline constexpr std::int16_t TABLE_FORMAT_WORD = 9;
inline constexpr std::int16_t SCORE_FORMAT_WORD = 0x0208;

/// A variable with the default missing-data code. Its name loses its blanks and stands at the right
/// end of its 8 characters.
Variable new_variable(std::string_view name, std::int16_t format_word);

struct DerivedLayout {
    std::string header;

    /// Numbers in the source, in any order. The new file has them first, in ascending order, with
    /// their names, labels, text values and missing-data codes.
    std::vector<int> kept_variables;
    std::optional<std::int16_t> kept_format_word;  ///< replaces theirs

    std::vector<Variable> new_variables;
    bool case_names = false;  ///< those of the source, if it has any
};

/// A new data file made from another, in the same precision. Until `commit` succeeds the target is
/// as it was; one that is dropped leaves nothing behind. It shows nothing.
class DerivedFile {
public:
    /// Empty when the name leads to the source, a kept variable is unknown or occurs twice, there
    /// are too many variables, or the file cannot be made.
    static std::optional<DerivedFile> create(std::string_view name, const DataFile& source,
                                             const DerivedLayout& layout);

    /// A case of the source with its name and kept values, and one value per new variable.
    [[nodiscard]] bool add_case(const Case& source_case, std::span<const double> new_values);

    /// A case without a name: the kept variables' values in the order of the layout, then the new.
    [[nodiscard]] bool add_row(std::span<const double> values);

    [[nodiscard]] bool commit() { return writer_.commit(); }

    std::int64_t case_count() const { return writer_.case_count(); }

private:
    struct KeptColumn {
        int variable;
        int place_in_layout;
    };

    DerivedFile(DataFileWriter writer, std::vector<KeptColumn> kept, std::size_t variable_count);

    bool write_record(std::span<const double> new_values, std::string_view case_name);

    DataFileWriter writer_;
    std::vector<KeptColumn> kept_;
    std::vector<double> record_;
};

}  // namespace zem
