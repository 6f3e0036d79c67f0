/*
 * Writes a raw data file case by case into a replacement for the named file. Creation encodes the
 * whole head in memory, and this becomes the first content of the buffer to which the cases are
 * added. The buffer goes out whenever it has grown large enough, and commit writes the rest, then
 * the case count, and last puts the replacement in force. A failure is remembered, so every later
 * add_case or commit fails as well.
 */
#include "framework/data/files/data_file_writer.hpp"

#include <cassert>
#include <limits>
#include <utility>

#include "framework/console/text/text.hpp"
#include "framework/data/files/bytes.hpp"
#include "framework/data/files/file_header.hpp"
#include "framework/data/files/label_areas.hpp"

namespace zem {
namespace {

// A threshold and not a limit: the buffer is written once it has reached this size, so the last
// record may take it beyond.
constexpr std::size_t BUFFER_SIZE = std::size_t{1} << 16;
constexpr std::int64_t MAX_CASES = std::numeric_limits<std::int32_t>::max();

bool fits_format(const DataDescription& description) {
    return !description.variables.empty() && description.variables.size() <= MAX_VARIABLES &&
           description.case_name_length >= 0 &&
           description.case_name_length <= std::numeric_limits<std::int16_t>::max();
}

std::vector<std::string> header_blocks(const DataDescription& description,
                                       const LabelAreas& areas) {
    // Sized up to the missing codes so that the blocks pushed below land right behind them. Their
    // order and the conditions for adding them must agree with dat_compute_layout, or the file
    // will not open again.
    std::vector<std::string> blocks(missing_codes_block + 1);
    blocks[area_sizes_block] = dat_encode_area_sizes({
        .long_labels = static_cast<std::int16_t>(areas.long_labels.size()),
        .text_values = static_cast<std::int32_t>(areas.text_values.size()),
        .long_texts = static_cast<std::int32_t>(areas.long_texts.size()),
        .case_name_length = static_cast<std::int16_t>(description.case_name_length),
    });
    blocks[header_text_block] = padded(description.header, FILE_HEADER_LENGTH);
    for (const Variable& variable : description.variables) {
        blocks[names_block] += padded(variable.name, SHORT_NAME_LENGTH);
        append_field<std::int16_t>(blocks[format_words_block], variable.format_word);
        dat_append_value(blocks[missing_codes_block], variable.missing_code,
                         description.value_size);
    }
    if (!areas.text_values.empty()) {
        blocks.push_back(areas.text_value_counts);
        blocks.push_back(areas.text_value_offsets);
    }
    if (!areas.long_texts.empty()) blocks.push_back(areas.long_text_bases);
    return blocks;
}

/// Everything before the first case.
std::string encode_head(const DataDescription& description, const LabelAreas& areas) {
    // The number of cases is not known yet; commit writes it over this zero.
    std::string head = dat_encode_header({
        .type = FileType::raw,
        .case_count = 0,
        .variable_count = static_cast<int>(description.variables.size()),
        .value_size = description.value_size,
        .blocks = header_blocks(description, areas),
    });
    head += areas.long_labels + areas.text_values + areas.long_texts;
    // Fills up with zero bytes to the place where the reader expects the first case.
    head.resize(dat_data_start(std::ssize(head)));
    return head;
}

}  // namespace

std::optional<DataFileWriter> DataFileWriter::create(std::string_view name,
                                                     const DataDescription& description) {
    // Both checks come before the replacement is begun, so a description that cannot be stored
    // starts none.
    if (!fits_format(description)) return std::nullopt;
    const auto areas = dat_encode_label_areas(description.variables);
    if (!areas) return std::nullopt;
    auto replacement = platform::Replacement::begin(name);
    if (!replacement) return std::nullopt;
    return DataFileWriter(std::move(*replacement), description, encode_head(description, *areas));
}

DataFileWriter::DataFileWriter(platform::Replacement replacement,
                               const DataDescription& description, std::string head)
    : replacement_(std::move(replacement)),
      variable_count_(description.variables.size()),
      value_size_(description.value_size),
      case_name_length_(description.case_name_length),
      buffer_(std::move(head)) {}

bool DataFileWriter::add_case(std::span<const double> values, std::string_view case_name) {
    assert(values.size() == variable_count_);
    if (case_count_ == MAX_CASES) failed_ = true;
    if (failed_) return false;

    // Gives the name its exact length, whether it is shorter or longer: with 6 places, "c1" gets
    // four blanks and "case 1234" becomes "case 1".
    const std::size_t end_of_name = buffer_.size() + case_name_length_;
    buffer_ += case_name;
    buffer_.resize(end_of_name, ' ');
    for (const double value : values)
        dat_append_value(buffer_, value, value_size_);
    ++case_count_;
    // True may mean that the case is merely buffered; a write error can then show up in a later
    // call or in commit.
    return buffer_.size() < BUFFER_SIZE || flush();
}

bool DataFileWriter::commit() {
    std::string count;
    append_field<std::int32_t>(count, static_cast<std::int32_t>(case_count_));
    // The order matters: the count goes in after all the cases are written, and any failure stops
    // before the replacement is committed.
    return flush() && replacement_.file().write_at(CASE_COUNT_OFFSET, count) &&
           replacement_.commit();
}

bool DataFileWriter::flush() {
    // After a failure nothing more is written, yet the buffer is still emptied and so does not
    // grow.
    failed_ = failed_ || !replacement_.file().write_at(position_, buffer_);
    position_ += std::ssize(buffer_);
    buffer_.clear();
    return !failed_;
}

}  // namespace zem
