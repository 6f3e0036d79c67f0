/*
 * Turns the opening bytes of a file into a `StoredHeader` or a refusal, and a `DataFileHeader`
 * back into bytes. Reading judges the fixed counts first, then `read_blocks` walks the size table
 * and loads the blocks, and last `is_empty` looks into the first of them. The field offsets serve
 * both directions, so changing one moves reader and writer together. Reads go through
 * `dat_read_at`, which turns a short read into an empty optional.
 */
#include "framework/data/files/file_header.hpp"

#include <utility>

#include "framework/console/text/number_format.hpp"
#include "framework/data/files/bytes.hpp"

namespace zem {
namespace {

using Reason = FileRefusal::Reason;

constexpr std::string_view MAGIC = "ZEM ";
constexpr std::size_t TYPE_OFFSET = 4;
constexpr std::size_t VARIABLE_COUNT_OFFSET = 12;
constexpr std::size_t VALUE_SIZE_OFFSET = 16;
constexpr std::size_t BLOCK_COUNT_OFFSET = 20;
constexpr std::size_t BLOCK_TABLE_OFFSET = 24;

constexpr std::size_t LONG_LABELS_OFFSET = 0;
constexpr std::size_t TEXT_VALUES_OFFSET = 4;
constexpr std::size_t LONG_TEXTS_OFFSET = 8;
constexpr std::size_t CASE_NAME_OFFSET = 12;
constexpr std::size_t NOT_EMPTY_WORD_OFFSET = 18;
// The last field is the 16-bit word at 18, so the block ends at 18 + 2 = 20.
constexpr std::size_t AREA_SIZES_LENGTH = 20;
constexpr int NOT_EMPTY_FROM = 3;

constexpr std::int64_t DATA_ALIGNMENT = 512;

/// The table, with the counts before it, lies at 16-bit offsets.
constexpr int MAX_BLOCKS = 16000;

// A width up to that of single precision, zero and negative numbers included, is taken as single;
// above it only the exact double width passes.
std::optional<ValueSize> value_size_of(std::int32_t bytes) {
    if (bytes <= static_cast<int>(ValueSize::single_precision)) return ValueSize::single_precision;
    if (bytes == static_cast<int>(ValueSize::double_precision)) return ValueSize::double_precision;
    return std::nullopt;
}

// The first block lies right behind the size table, and `end_of_blocks` moves on as sizes are
// added. With 3 entries the table ends at 24 + 6 = 30; sizes of 20, 0 and 50 then put the blocks
// at 30 and 50 and the end at 100.
bool read_blocks(const platform::File& file, StoredHeader& header) {
    if (header.block_count < 1 || header.block_count > MAX_BLOCKS) return false;
    const auto count = static_cast<std::size_t>(header.block_count);
    const auto table = dat_read_at(file, BLOCK_TABLE_OFFSET, count * sizeof(std::int16_t));
    if (!table) return false;

    // Entries that the file lacks stay empty, so later code can index a known block without asking
    // how many the file has.
    header.blocks.resize(known_block_count);
    header.end_of_blocks = static_cast<std::int64_t>(BLOCK_TABLE_OFFSET + table->size());
    for (std::size_t index = 0; index < count; ++index) {
        const int size = load_field<std::int16_t>(*table, index * sizeof(std::int16_t));
        if (size <= 0) continue;
        // A block past the known ones is not loaded, but its size still counts, since what follows
        // the blocks is found from `end_of_blocks`.
        if (index < known_block_count) {
            auto block = dat_read_at(file, header.end_of_blocks, static_cast<std::size_t>(size));
            if (!block) return false;
            header.blocks[index] = std::move(*block);
        }
        header.end_of_blocks += size;
    }
    const std::string& text = header.blocks[header_text_block];
    // Blocks that were passed over were never read, so only this comparison shows that the file is
    // long enough for them. The exact length of the first block lets `dat_decode_area_sizes` load
    // its fields without checks of its own.
    return header.end_of_blocks <= file.size() &&
           header.blocks[area_sizes_block].size() == AREA_SIZES_LENGTH &&
           (text.empty() || text.size() == FILE_HEADER_LENGTH);
}

bool is_empty(const StoredHeader& header) {
    if (header.variable_count == 0) return true;
    return header.case_count <= 0 &&
           !dat_decode_area_sizes(header.blocks[area_sizes_block]).may_have_no_cases;
}

}  // namespace

std::variant<StoredHeader, FileRefusal> dat_read_header_blocks(const platform::File& file,
                                                               FileType expected) {
    const auto counts = dat_read_at(file, 0, BLOCK_TABLE_OFFSET);
    if (!counts) return FileRefusal{Reason::unreadable};
    if (!counts->starts_with(MAGIC)) return FileRefusal{Reason::not_a_zem_file};

    const auto type = load_field<std::int32_t>(*counts, TYPE_OFFSET);
    if (type != static_cast<std::int32_t>(expected)) {
        return FileRefusal{.reason = Reason::wrong_type, .type_found = type};
    }
    const int variables = load_field<std::int16_t>(*counts, VARIABLE_COUNT_OFFSET);
    // This comes before the test of the value size, so a file that fails both is reported as
    // `too_many_variables`.
    if (variables > MAX_VARIABLES) {
        return FileRefusal{.reason = Reason::too_many_variables, .variables_found = variables};
    }
    const auto value_size = value_size_of(load_field<std::int32_t>(*counts, VALUE_SIZE_OFFSET));
    if (variables < 0 || !value_size) return FileRefusal{Reason::not_a_zem_file};

    StoredHeader header{};
    header.type = expected;
    header.case_count = load_field<std::int32_t>(*counts, CASE_COUNT_OFFSET);
    header.variable_count = variables;
    header.value_size = *value_size;
    header.block_count = load_field<std::int32_t>(*counts, BLOCK_COUNT_OFFSET);
    if (!read_blocks(file, header)) return FileRefusal{Reason::not_a_zem_file};
    if (is_empty(header)) return FileRefusal{Reason::empty};
    return header;
}

bool dat_has_file_signature(std::string_view name) {
    const std::optional<platform::File> file = platform::File::open(name);
    // A file shorter than the signature yields an empty optional, which is unequal to any text.
    return file && dat_read_at(*file, 0, MAGIC.size()) == MAGIC;
}

bool dat_is_selection_file(std::string_view name) {
    const std::optional<platform::File> file = platform::File::open(name);
    const std::optional<std::string> head =
        file ? dat_read_at(*file, 0, TYPE_OFFSET + sizeof(std::int32_t)) : std::nullopt;
    return head && head->starts_with(MAGIC) &&
           load_field<std::int32_t>(*head, TYPE_OFFSET) == static_cast<int>(FileType::selection);
}

std::string dat_encode_header(const DataFileHeader& header) {
    std::string bytes(MAGIC);
    // The 24 bytes must exist before fields are stored into them by offset; the size table is then
    // appended right behind.
    bytes.resize(BLOCK_TABLE_OFFSET);
    store_field<std::int32_t>(bytes, TYPE_OFFSET, static_cast<std::int32_t>(header.type));
    store_field<std::int32_t>(bytes, CASE_COUNT_OFFSET, header.case_count);
    store_field<std::int32_t>(bytes, VARIABLE_COUNT_OFFSET, header.variable_count);
    store_field<std::int32_t>(bytes, VALUE_SIZE_OFFSET, static_cast<int>(header.value_size));
    store_field<std::int32_t>(bytes, BLOCK_COUNT_OFFSET, static_cast<int>(header.blocks.size()));
    // All sizes precede the first block, hence two passes. An empty block gets size 0, which
    // `read_blocks` skips, so the blocks after it keep their index.
    for (const std::string& block : header.blocks) {
        append_field<std::int16_t>(bytes, static_cast<std::int16_t>(block.size()));
    }
    for (const std::string& block : header.blocks)
        bytes += block;
    return bytes;
}

DataFileAreaSizes dat_decode_area_sizes(std::string_view block) {
    return {
        .long_labels = load_field<std::int16_t>(block, LONG_LABELS_OFFSET),
        .text_values = load_field<std::int32_t>(block, TEXT_VALUES_OFFSET),
        .long_texts = load_field<std::int32_t>(block, LONG_TEXTS_OFFSET),
        .case_name_length = load_field<std::int16_t>(block, CASE_NAME_OFFSET),
        .may_have_no_cases =
            load_field<std::int16_t>(block, NOT_EMPTY_WORD_OFFSET) >= NOT_EMPTY_FROM,
    };
}

std::string dat_encode_area_sizes(const DataFileAreaSizes& sizes) {
    // The zero fill leaves the word at 18 below `NOT_EMPTY_FROM`, so a block made here decodes
    // with `may_have_no_cases` false. The 32-bit stores at 0 and 12 end before the next fields, at
    // 4 and 18.
    std::string block(AREA_SIZES_LENGTH, '\0');
    store_field<std::int32_t>(block, LONG_LABELS_OFFSET, sizes.long_labels);
    store_field<std::int32_t>(block, TEXT_VALUES_OFFSET, sizes.text_values);
    store_field<std::int32_t>(block, LONG_TEXTS_OFFSET, sizes.long_texts);
    store_field<std::int32_t>(block, CASE_NAME_OFFSET, sizes.case_name_length);
    return block;
}

std::int64_t dat_data_start(std::int64_t end) {
    // Adding 511 first makes the division round up: 513 becomes 1024 / 512 * 512 = 1024, while 512
    // becomes 1023 / 512 * 512 = 512 and stays put.
    return (end + DATA_ALIGNMENT - 1) / DATA_ALIGNMENT * DATA_ALIGNMENT;
}

// `index` counts values, not bytes: value 3 starts at byte 24 in double precision and at byte 12
// in single.
double dat_load_value(std::string_view bytes, std::size_t index, ValueSize size) {
    if (size == ValueSize::double_precision)
        return load_field<double>(bytes, index * sizeof(double));
    return con_real4_to_real8(load_field<float>(bytes, index * sizeof(float)));
}

void dat_append_value(std::string& bytes, double value, ValueSize size) {
    if (size == ValueSize::double_precision) {
        append_field<double>(bytes, value);
    } else {
        append_field<float>(bytes, con_real8_to_real4(value));
    }
}

std::optional<std::string> dat_read_at(const platform::File& file, std::int64_t position,
                                       std::size_t count) {
    std::string bytes(count, '\0');
    if (file.read_at(position, bytes) != count) return std::nullopt;
    return bytes;
}

}  // namespace zem
