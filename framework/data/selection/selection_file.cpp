/*
 * Converts selection files to and from a SelectionCondition. Both directions share one body
 * layout, placed where dat_data_start puts it after the header blocks: a ten-byte head, the
 * constants, the postfix tokens and the padded text. Reading checks the counts in the head, then
 * the compiled form; a body that fails yields a file with an empty condition rather than a
 * refusal. Writing builds all the bytes in memory and commits them as a replacement in the last
 * step.
 */
#include "framework/data/selection/selection_file.hpp"

#include "framework/console/text/text.hpp"
#include "framework/data/files/bytes.hpp"
#include "framework/data/files/file_header.hpp"

namespace zem {
namespace {

// The head of the body. The constants, the tokens and the text follow it.
constexpr std::size_t CHANGED_OFFSET = 0;
constexpr std::size_t INCLUDE_OFFSET = 2;
// Holds FIRST_CONSTANT_TOKEN plus the number of constants, so a condition without constants stores
// FIRST_CONSTANT_TOKEN itself.
constexpr std::size_t NEXT_CONSTANT_OFFSET = 4;
constexpr std::size_t POSTFIX_END_OFFSET = 6;  // 1 + the number of tokens
constexpr std::size_t TEXT_END_OFFSET = 8;     // 1 + the length of the text
constexpr std::size_t HEAD_SIZE = 10;

constexpr int MAX_CONSTANTS = 151;
// A limit in bytes beside the limit on the count: at a value size of 4 the largest count takes 604
// bytes and fits, while at 8 the table is full with 76 constants.
constexpr int CONSTANT_TABLE_SIZE = 608;

bool in_range(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

std::optional<SelectionCondition> dat_read_selection_body(const platform::File& file,
                                                          const StoredHeader& header) {
    const std::int64_t start = dat_data_start(header.end_of_blocks);
    const auto head = dat_read_at(file, start, HEAD_SIZE);
    if (!head) return std::nullopt;
    const int constants =
        load_field<std::int16_t>(*head, NEXT_CONSTANT_OFFSET) - FIRST_CONSTANT_TOKEN;
    const int tokens = load_field<std::int16_t>(*head, POSTFIX_END_OFFSET) - 1;
    const int text_length = load_field<std::int16_t>(*head, TEXT_END_OFFSET) - 1;
    const int constant_bytes = constants * static_cast<int>(header.value_size);
    // The counts come from signed words and can be negative in a damaged head, so they are checked
    // before they become unsigned offsets and a read size. A postfix without tokens is refused, an
    // empty text is not.
    if (!in_range(constants, 0, MAX_CONSTANTS) || constant_bytes > CONSTANT_TABLE_SIZE ||
        !in_range(tokens, 1, CONDITION_LENGTH) || !in_range(text_length, 0, CONDITION_LENGTH)) {
        return std::nullopt;
    }

    const std::size_t text_offset = constant_bytes + tokens * sizeof(std::int16_t);
    // The text field is read at its full length whatever text_length says, and trimming finds its
    // end. With 2 constants of 4 bytes and 3 tokens, the tokens start at 8 and the text at 14.
    const auto body = dat_read_at(file, start + HEAD_SIZE, text_offset + CONDITION_LENGTH);
    if (!body) return std::nullopt;
    SelectionCondition condition{
        .text = std::string(trim_end(std::string_view(*body).substr(text_offset))),
        .include = load_field<std::uint8_t>(*head, INCLUDE_OFFSET) != 0};
    for (int i = 0; i < constants; ++i) {
        condition.compiled.constants.push_back(dat_load_value(*body, i, header.value_size));
    }
    for (std::size_t at = constant_bytes; at < text_offset; at += sizeof(std::int16_t)) {
        condition.compiled.postfix.push_back(load_field<std::int16_t>(*body, at));
    }
    return condition;
}

std::string encode_selection_body(const SelectionCondition& condition, ValueSize value_size) {
    const CompiledCondition& compiled = condition.compiled;
    const std::string text = padded(condition.text, CONDITION_LENGTH);
    std::string body(HEAD_SIZE, '\0');
    const auto store_word = [&](std::size_t offset, std::size_t word) {
        store_field<std::int16_t>(body, offset, static_cast<std::int16_t>(word));
    };
    store_field<std::uint8_t>(body, CHANGED_OFFSET, condition.changed);
    store_field<std::uint8_t>(body, INCLUDE_OFFSET, condition.include);
    store_word(NEXT_CONSTANT_OFFSET, FIRST_CONSTANT_TOKEN + compiled.constants.size());
    store_word(POSTFIX_END_OFFSET, 1 + compiled.postfix.size());
    store_word(TEXT_END_OFFSET, 1 + trim_end(text).size());
    for (const double constant : compiled.constants)
        dat_append_value(body, constant, value_size);
    for (const std::int16_t token : compiled.postfix)
        append_field<std::int16_t>(body, token);
    return body + text;
}

}  // namespace

std::variant<SelectionFile, FileRefusal> dat_read_selection_file(std::string_view name,
                                                                 int variable_count) {
    const auto file = platform::File::open(name);
    if (!file) return FileRefusal{FileRefusal::Reason::not_found};
    const auto read = dat_read_header_blocks(*file, FileType::selection);
    if (const auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;

    const auto& header = std::get<StoredHeader>(read);
    SelectionFile selection{.header = std::string(trim_end(header.blocks[header_text_block])),
                            .value_size = header.value_size,
                            .condition = dat_read_selection_body(*file, header)};
    // The order tells damage from a mismatch with the data. A form that fails even with
    // MAX_VARIABLES allowed loses the whole condition; one that fails just for variable_count,
    // such as variable 12 where the data have 10, loses its compiled form.
    if (selection.condition && !dat_is_well_formed(selection.condition->compiled, MAX_VARIABLES)) {
        selection.condition.reset();
    } else if (selection.condition &&
               !dat_is_well_formed(selection.condition->compiled, variable_count)) {
        selection.condition->compiled = {};
    }
    return selection;
}

bool dat_write_selection_file(std::string_view name, std::string_view header,
                              const SelectionCondition& condition, const DataFile& data) {
    const ValueSize value_size = data.description().value_size;
    std::string bytes = dat_encode_header({
        .type = FileType::selection,
        .case_count = static_cast<std::int32_t>(data.case_count()),
        .variable_count = data.variable_count(),
        .value_size = value_size,
        .blocks = {dat_encode_area_sizes({}), padded(header, FILE_HEADER_LENGTH)},
    });
    // Fills up to the offset where the reader, which applies dat_data_start to the end of the
    // blocks, looks for the body.
    bytes.resize(dat_data_start(std::ssize(bytes)));
    bytes += encode_selection_body(condition, value_size);

    auto replacement = platform::Replacement::begin(name);
    // The commit is reached after a successful write; a failure at any of the three steps returns
    // false.
    return replacement && replacement->file().write_at(0, bytes) && replacement->commit();
}

}  // namespace zem
