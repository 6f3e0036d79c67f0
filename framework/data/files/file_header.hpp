#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/data/files/data_file.hpp"

/// What every file of the suite starts with: 24 bytes of counts, a table of block sizes, and the
/// blocks. The body follows at a multiple of 512.
namespace zem {

/// Indexes into `DataFileHeader::blocks`. A selection file has the first two only.
enum HeaderBlock : std::size_t {
    area_sizes_block,
    header_text_block,
    names_block,
    format_words_block,
    missing_codes_block,
    text_value_counts_block,
    text_value_offsets_block,
    long_text_bases_block,
    known_block_count,
};

struct DataFileHeader {
    FileType type;
    std::int32_t case_count;
    int variable_count;
    ValueSize value_size;
    std::vector<std::string> blocks;  ///< an absent block is empty
};

/// A header as found in a file. It has `known_block_count` blocks, whatever the file has.
struct StoredHeader : DataFileHeader {
    int block_count;
    std::int64_t end_of_blocks;
};

/// The first block.
struct DataFileAreaSizes {
    std::int16_t long_labels = 0;
    std::int32_t text_values = 0;
    std::int32_t long_texts = 0;
    std::int16_t case_name_length = 0;
    bool may_have_no_cases = false;  ///< read, never written
};

/// Checks what all types have in common: the counts, the first two blocks, and that the blocks lie
/// inside the file.
std::variant<StoredHeader, FileRefusal> dat_read_header_blocks(const platform::File& file,
                                                               FileType expected);

std::string dat_encode_header(const DataFileHeader& header);

/// Whether the named file begins as every file of the suite does.
bool dat_has_file_signature(std::string_view name);

/// Whether the named file is a saved selection condition.
bool dat_is_selection_file(std::string_view name);

/// Where the number of cases is, for a writer that knows it last.
inline constexpr std::size_t CASE_COUNT_OFFSET = 8;

DataFileAreaSizes dat_decode_area_sizes(std::string_view block);
std::string dat_encode_area_sizes(const DataFileAreaSizes& sizes);

/// The first multiple of 512 that is not below `end`.
std::int64_t dat_data_start(std::int64_t end);

/// A value of a file, widened, and its way back.
double dat_load_value(std::string_view bytes, std::size_t index, ValueSize size);
void dat_append_value(std::string& bytes, double value, ValueSize size);

/// Empty unless all the bytes are there.
std::optional<std::string> dat_read_at(const platform::File& file, std::int64_t position,
                                       std::size_t count);

}  // namespace zem
