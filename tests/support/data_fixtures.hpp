#pragma once

#include <string_view>

#include "framework/data/files/data_file.hpp"

namespace zem::test {

/// Makes a data file in the current directory from CSV text with a header row. An empty cell is
/// missing; the words of a column are coded 1, 2, ... in the order of their first appearance.
void write_data_file(std::string_view name, std::string_view csv,
                     ValueSize value_size = ValueSize::single_precision);

/// The same from a data set of tests/data, such as "survival/tongue".
void write_data_set(std::string_view name, std::string_view data_set,
                    ValueSize value_size = ValueSize::single_precision);

/// Makes the file the session's current data file.
void load_data_file(std::string_view name);

}  // namespace zem::test
