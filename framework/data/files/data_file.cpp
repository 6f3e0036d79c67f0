/*
 * Opens raw data files, reads their case records and looks up the names given to codes. Opening
 * works out from the counts and area sizes where each part must lie, compares that with the stored
 * blocks and the file length, and only then decodes the variables and labels. The resulting object
 * keeps the file, its description, the case count and the start of the cases, from which each
 * record's position is calculated. The lookups work on a variable's text values alone and need no
 * open file.
 */
#include "framework/data/files/data_file.hpp"

#include <algorithm>
#include <utility>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "framework/data/files/bytes.hpp"
#include "framework/data/files/file_header.hpp"
#include "framework/data/files/label_areas.hpp"

namespace zem {
namespace {

using Reason = FileRefusal::Reason;

/// The counts, a table of five blocks, the area sizes and the header text.
constexpr std::int64_t FIXED_HEAD_SIZE = 134;

/// Where the parts of a raw data file belong. It follows from the counts and the area sizes alone.
struct DataFileLayout {
    std::vector<std::size_t> block_sizes;  ///< from `names_block` on
    std::int64_t end_of_blocks;
    std::int64_t end_of_areas;
    std::int64_t data_start;
};

// Three blocks are always expected; text values add two more and long texts a sixth, each with a
// two-byte entry in the table. For 10 variables of 4 bytes without text values, the blocks end at
// 134 + 80 + 20 + 40 = 274. With text values they end at 274 + 4 + 20 + 40 = 338, and long texts
// add 2 + 44 to give 384.
DataFileLayout dat_compute_layout(const DataFileHeader& header, const DataFileAreaSizes& areas) {
    const auto n = static_cast<std::size_t>(header.variable_count);
    const auto value_size = static_cast<std::size_t>(header.value_size);
    DataFileLayout layout{
        .block_sizes = {SHORT_NAME_LENGTH * n, sizeof(std::int16_t) * n, value_size * n},
        .end_of_blocks = FIXED_HEAD_SIZE};
    const auto add_block = [&](std::size_t size) {
        layout.block_sizes.push_back(size);
        layout.end_of_blocks += sizeof(std::int16_t);  // its entry in the table
    };
    if (areas.text_values > 0) {
        add_block(sizeof(std::int16_t) * n);
        add_block(sizeof(std::int32_t) * n);
        if (areas.long_texts > 0) add_block(sizeof(std::int32_t) * (n + 1));
    }
    for (const std::size_t size : layout.block_sizes)
        layout.end_of_blocks += size;
    layout.end_of_areas =
        layout.end_of_blocks + areas.long_labels + areas.text_values + areas.long_texts;
    layout.data_start = dat_data_start(layout.end_of_areas);
    return layout;
}

// The sizes come straight from the file, so they are tested before any arithmetic uses them. Long
// texts need text values, since the layout has a place for their block only then.
bool are_possible(const DataFileAreaSizes& areas, std::int64_t file_size) {
    return areas.long_labels >= 0 && areas.text_values >= 0 && areas.long_texts >= 0 &&
           (areas.long_texts == 0 || areas.text_values > 0) && areas.case_name_length >= 0 &&
           areas.case_name_length < file_size;
}

/// Blocks may be absent or added as long as that moves neither an area nor the cases.
bool blocks_agree(const StoredHeader& header, const DataFileLayout& layout) {
    for (std::size_t i = 0; i < layout.block_sizes.size(); ++i) {
        const std::size_t block = names_block + i;
        const bool dispensable = block == format_words_block || block == missing_codes_block;
        if (dispensable && header.blocks[block].empty()) continue;
        if (header.blocks[block].size() != layout.block_sizes[i]) return false;
    }
    // Areas start right where the blocks end, so with an area that end must match exactly. Without
    // one, the blocks may end anywhere up to the first case.
    const bool has_areas = layout.end_of_areas > layout.end_of_blocks;
    return header.block_count > static_cast<int>(missing_codes_block) &&
           (has_areas ? header.end_of_blocks == layout.end_of_blocks
                      : header.end_of_blocks <= layout.data_start);
}

// Needs blocks that have passed blocks_agree, as load_field merely asserts its bounds. An absent
// block leaves the defaults of Variable in place: format word 0 and missing code -9999.
std::vector<Variable> decode_variables(const DataFileHeader& header) {
    const std::string_view names = header.blocks[names_block];
    const std::string_view words = header.blocks[format_words_block];
    const std::string_view codes = header.blocks[missing_codes_block];
    std::vector<Variable> variables(header.variable_count);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        Variable& variable = variables[i];
        variable.name = trim_end(names.substr(i * SHORT_NAME_LENGTH, SHORT_NAME_LENGTH));
        if (!words.empty()) {
            variable.format_word = load_field<std::int16_t>(words, i * sizeof(std::int16_t));
        }
        if (!codes.empty()) variable.missing_code = dat_load_value(codes, i, header.value_size);
    }
    return variables;
}

}  // namespace

std::variant<DataFile, FileRefusal> DataFile::open(std::string_view name) {
    auto file = platform::File::open(name);
    if (!file) return FileRefusal{Reason::not_found};
    const auto read = dat_read_header_blocks(*file, FileType::raw);
    if (const auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;

    const auto& header = std::get<StoredHeader>(read);
    const DataFileAreaSizes areas = dat_decode_area_sizes(header.blocks[area_sizes_block]);
    if (!are_possible(areas, file->size())) return FileRefusal{Reason::not_a_zem_file};
    const DataFileLayout layout = dat_compute_layout(header, areas);
    // A negative count is taken as no cases. Such a file may end with its areas, while one with
    // cases must reach the start of the data. The count itself is not compared with the length, so
    // a shortened file still opens.
    const std::int64_t case_count = std::max(header.case_count, 0);
    const std::int64_t least_size = case_count > 0 ? layout.data_start : layout.end_of_areas;
    if (!blocks_agree(header, layout) || file->size() < least_size) {
        return FileRefusal{Reason::not_a_zem_file};
    }

    DataDescription description{.header = std::string(trim_end(header.blocks[header_text_block])),
                                .value_size = header.value_size,
                                .case_name_length = areas.case_name_length,
                                .variables = decode_variables(header)};
    description.default_missing_codes = header.blocks[missing_codes_block].empty();
    if (!dat_read_label_areas(*file, header, description.variables)) {
        return FileRefusal{Reason::unreadable};
    }
    return DataFile(std::move(*file), std::move(description), case_count, layout.data_start);
}

DataFile::DataFile(platform::File file, DataDescription description, std::int64_t case_count,
                   std::int64_t data_start)
    : file_(std::move(file)),
      description_(std::move(description)),
      case_count_(case_count),
      data_start_(data_start) {}

void DataFile::replace_with(DataFile fresh) {
    file_ = std::move(fresh.file_);
    // Moving would hand over the other vector's buffer and leave references to the old variables
    // dangling.
    description_ = fresh.description_;  // a copy keeps the storage of the variables
    case_count_ = fresh.case_count_;
    data_start_ = fresh.data_start_;
}

std::size_t DataFile::record_size() const {
    return description_.case_name_length +
           description_.variables.size() * static_cast<std::size_t>(description_.value_size);
}

std::int64_t DataFile::position_of(std::int64_t case_number) const {
    // With a 6-byte case name and 10 values of 4 bytes a record has 46 bytes, so case 3 starts 92
    // bytes after data_start_.
    return data_start_ + (case_number - 1) * static_cast<std::int64_t>(record_size());
}

std::size_t DataFile::read_records(std::int64_t first_case, std::span<char> buffer) const {
    if (first_case < 1 || first_case > case_count_) return 0;
    const auto cases_left = static_cast<std::size_t>(case_count_ - first_case + 1);
    // Asks for whole records only: a 100-byte buffer and 46-byte records give 2, or 92 bytes. The
    // division after the read drops a record that the end of the file cuts short, so 70 bytes read
    // count as 1.
    const std::size_t wanted = std::min(buffer.size() / record_size(), cases_left);
    return file_.read_at(position_of(first_case), buffer.first(wanted * record_size())) /
           record_size();
}

void DataFile::restore_missing_codes(std::string_view record, std::span<double> values) const {
    if (description_.value_size == ValueSize::double_precision) return;
    const std::string_view fields = record.substr(description_.case_name_length);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Goes back to the four stored bytes, because the plain widening has left just a NaN here.
        // Infinite values stay as they are, and so does everything in a double-precision file.
        if (std::isnan(values[i])) {
            values[i] = con_real4_to_real8(load_field<float>(fields, i * sizeof(float)));
        }
    }
}

std::optional<std::string> DataFile::case_name(std::int64_t case_number) const {
    if (case_number < 1 || case_number > case_count_) return std::nullopt;
    const auto name = dat_read_at(file_, position_of(case_number), description_.case_name_length);
    if (!name) return std::nullopt;
    return std::string(trim_end(*name));
}

const TextValueRecord* dat_find_text_value(const Variable& variable, double code) {
    // Text-value codes are stored in single precision, and a code a last bit off a whole number
    // is that number in the units of those codes too.
    const float stored = con_real8_to_real4(dat_near_whole(code, ValueSize::single_precision));
    // The first record wins if a code occurs twice. The pointer leads into the variable's own list
    // and is valid only as long as that list is unchanged.
    const auto found = std::ranges::find(variable.text_values, stored, &TextValueRecord::code);
    return found == variable.text_values.end() ? nullptr : &*found;
}

std::optional<std::string> dat_lookup_text_value(const Variable& variable, double code) {
    const TextValueRecord* found = dat_find_text_value(variable, code);
    if (!found) return std::nullopt;
    return found->text;
}

std::optional<double> dat_lookup_text_code(const Variable& variable, std::string_view text) {
    const auto found =
        std::ranges::find(variable.text_values, trim_end(text), &TextValueRecord::text);
    if (found == variable.text_values.end()) return std::nullopt;
    return con_real4_to_real8(found->code);
}

TypedTextValue dat_match_text_value(const Variable& variable, std::string_view text) {
    // An exact match comes first, so that "YES" can still be chosen where "yes" exists too.
    if (const std::optional<double> exact = dat_lookup_text_code(variable, text))
        return {exact, {}};
    const std::string wanted = con_to_upper(trim_end(text));
    TypedTextValue match;
    for (const TextValueRecord& record : variable.text_values) {
        if (con_to_upper(trim_end(record.text)) == wanted) {
            match.alike.emplace_back(trim_end(record.text));
            if (match.alike.size() == 1) match.code = con_real4_to_real8(record.code);
        }
    }
    // With "yes" and "YES" in the file, a typed "Yes" collects both and loses the code taken from
    // the first. A single match keeps its code and clears alike, so a filled alike always means an
    // ambiguous text.
    if (match.alike.size() > 1) {
        match.code.reset();
    } else {
        match.alike.clear();
    }
    return match;
}

std::string dat_ambiguous_text_message(std::span<const std::string> alike, std::size_t width) {
    constexpr std::string_view MORE = " ...";
    std::string message = "Write one as it is:";
    for (std::size_t i = 0; i < alike.size(); ++i) {
        const std::string next = " '" + alike[i] + "'";
        // Every value but the last must leave 4 characters for " ...", so the mark still fits if
        // the next value does not. For 'yes' and 'YES' the whole message has 19 + 6 + 6 = 31
        // characters; a width of 30 gives the first value and the mark, 29 in all. The width must
        // be at least 23, the opening words plus the mark.
        const std::size_t room = i + 1 == alike.size() ? width : width - MORE.size();
        if (message.size() + next.size() > room) return message += MORE;
        message += next;
    }
    return message;
}

}  // namespace zem
