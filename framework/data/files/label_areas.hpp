#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/data/files/file_header.hpp"

/// The three areas between the header blocks and the cases of a raw data file: long variable
/// labels, text values, and the long texts of text values.
namespace zem {

/// Gives the variables their labels and text values. The caller has checked that the areas lie
/// inside the file and that the blocks which index them have their sizes. A record that leaves its
/// area, or an alias that leads nowhere, counts as absent. False after a read error.
[[nodiscard]] bool dat_read_label_areas(const platform::File& file, const StoredHeader& header,
                                        std::span<Variable> variables);

/// The areas of a file to be written, and the header blocks that index them.
struct LabelAreas {
    std::string long_labels;
    std::string text_values;
    std::string long_texts;
    std::string text_value_counts;
    std::string text_value_offsets;
    std::string long_text_bases;
};

/// Empty when a variable has more text values or long texts than 16 bits can address.
std::optional<LabelAreas> dat_encode_label_areas(std::span<const Variable> variables);

}  // namespace zem
