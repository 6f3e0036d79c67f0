#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/files/data_file.hpp"

namespace zem {

/// A number that the data file cannot hold as it was written.
struct AlteredValue {
    std::int64_t line;          ///< of the CSV text, from 1
    std::size_t column_number;  ///< from 1
    std::string column;         ///< its name, as the CSV text has it
    std::string cell;
    std::optional<double> reads_as;  ///< empty when it reads as missing
};

struct ImportOptions {
    std::string header;
    ValueSize value_size = ValueSize::single_precision;
    std::function<void(const AlteredValue&)> on_altered_value = [](const AlteredValue&) {};
};

struct ImportError {
    std::int64_t line;  ///< of the CSV text, from 1; 0 when the data file cannot be written
    std::string message;
};

/// Makes a data file from UTF-8 CSV text whose first row names the variables.
///
/// An empty cell becomes the missing-data code. A column holds numbers or words, not both, so that
/// a mistyped number is never taken for a code. Words become text values with the codes 1, 2, ...
/// in the order in which they first appear. A name or word of more than 8 characters is cut, and
/// kept as the long label or long text. A number that would read back otherwise, as the
/// missing-data code or as 0 below the range of 4-byte values, is reported, and written all the
/// same. After an error the target is as it was.
[[nodiscard]] std::optional<ImportError> import_csv(std::string_view csv, std::string_view target,
                                                    const ImportOptions& options = {});

}  // namespace zem
