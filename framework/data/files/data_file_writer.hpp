#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/data/files/data_file.hpp"

namespace zem {

/// Writes a raw data file, through a buffer, under a temporary name. Until `commit` succeeds the
/// target is as it was; a writer that is dropped leaves nothing behind. It shows nothing.
class DataFileWriter {
public:
    /// Empty when the file cannot be made or the description does not fit the format.
    static std::optional<DataFileWriter> create(std::string_view name,
                                                const DataDescription& description);

    /// One value per variable. The name is cut or padded to the description's length.
    [[nodiscard]] bool add_case(std::span<const double> values, std::string_view case_name = {});

    /// Records the number of cases and puts the file in the target's place.
    [[nodiscard]] bool commit();

    std::int64_t case_count() const { return case_count_; }

private:
    DataFileWriter(platform::Replacement replacement, const DataDescription& description,
                   std::string head);

    bool flush();

    platform::Replacement replacement_;
    std::size_t variable_count_;
    ValueSize value_size_;
    int case_name_length_;
    std::string buffer_;
    std::int64_t position_ = 0;
    std::int64_t case_count_ = 0;
    bool failed_ = false;
};

}  // namespace zem
