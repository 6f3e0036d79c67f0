/*
 * Decodes and encodes the label areas of a data file. Reading places the three areas one behind
 * another from `end_of_blocks`, takes the long labels in one pass, then lets one `TextValueReader`
 * fetch the text values variable by variable, following aliases and links into the long texts.
 * Writing goes through the variables once and grows the areas together with the blocks that index
 * them, so each offset is simply the size an area has at that moment.
 */
#include "framework/data/files/label_areas.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/console/text/text.hpp"
#include "framework/data/files/bytes.hpp"

namespace zem {
namespace {

constexpr std::size_t LABEL_LENGTH_OFFSET = 2;  // behind the number of the variable

constexpr std::size_t TEXT_OFFSET = 4;  // behind the code
constexpr std::size_t LINK_OFFSET = 12;
// The 16-bit link at 12 is the last field, so a record ends at 14.
constexpr std::size_t TEXT_VALUE_RECORD_SIZE = 14;
constexpr std::int16_t NO_LINK = -1;
constexpr std::size_t MAX_WORD = std::numeric_limits<std::int16_t>::max();

constexpr std::size_t LONG_TEXT_LENGTH_OFFSET = 4;  // behind four bytes without a meaning
// The farthest a link can lead: the largest link, the four bytes, the length byte and a text of
// full length.
constexpr std::int64_t LONG_TEXTS_REACH = MAX_WORD + LONG_TEXT_LENGTH_OFFSET + 1 + LONG_TEXT_LENGTH;

/// In all variables together. Variables can share records, so a small file could otherwise ask for
/// ten million of them.
constexpr std::size_t MAX_TEXT_VALUES = 300'000;

struct Area {
    std::int64_t start;
    std::int64_t size;

    std::int64_t end() const { return start + size; }
};

/// A length byte and that many characters. Empty when they pass the end of the area.
std::optional<std::string_view> counted_text(std::string_view area, std::size_t offset) {
    if (offset >= area.size()) return std::nullopt;
    const std::size_t length = load_field<std::uint8_t>(area, offset);
    // In an area of 10 bytes a text at offset 2 can have 7 characters: 2 + 1 + 7 = 10 still fits.
    if (offset + 1 + length > area.size()) return std::nullopt;
    return area.substr(offset + 1, length);
}

void append_counted_text(std::string& area, std::string_view text) {
    text = text.substr(0, LONG_TEXT_LENGTH);
    append_field<std::uint8_t>(area, static_cast<std::uint8_t>(text.size()));
    area += text;
}

std::string_view as_long_text(std::string_view stored) {
    return trim_end(stored.substr(0, LONG_TEXT_LENGTH));
}

void take_long_labels(std::string_view area, std::span<Variable> variables) {
    // Success means that at least three bytes are left, so the number in front can be loaded. The
    // first label that does not fit ends the loop, and the rest of the area is ignored.
    while (const auto label = counted_text(area, LABEL_LENGTH_OFFSET)) {
        const int number = load_field<std::int16_t>(area, 0);
        if (number >= 1 && number <= std::ssize(variables)) {
            std::string& long_label = variables[number - 1].long_label;
            // Of several labels for one variable the first that is not blank stays.
            if (long_label.empty()) long_label = as_long_text(*label);
        }
        // Also done for a number out of range, so that one bad record does not hide those behind
        // it. A label of 5 characters takes 2 + 1 + 5 = 8 bytes.
        area.remove_prefix(LABEL_LENGTH_OFFSET + 1 + label->size());
    }
}

TextValueRecord decode_text_value(std::string_view record, std::string_view long_texts) {
    TextValueRecord value{
        .code = load_field<float>(record, 0),
        .text = std::string(trim_end(record.substr(TEXT_OFFSET, SHORT_NAME_LENGTH)))};
    // A negative link means that there is no long text; one that leads outside the bytes read
    // gives an empty text, and the value itself is kept.
    if (const int link = load_field<std::int16_t>(record, LINK_OFFSET); link >= 0) {
        const auto text = counted_text(long_texts, link + LONG_TEXT_LENGTH_OFFSET);
        value.long_text = as_long_text(text.value_or(""));
    }
    return value;
}

// Holds references to the file and the header, which must outlive it. One reader must serve all
// variables, because `room_` is the limit for them together.
class TextValueReader {
public:
    TextValueReader(const platform::File& file, const StoredHeader& header, Area records,
                    Area long_texts)
        : file_(file), header_(header), records_(records), long_texts_(long_texts) {}

    /// False after a read error.
    bool read(int variable_index, std::vector<TextValueRecord>& values) {
        const auto owner = dat_locate_text_values(variable_index);
        if (!owner) return true;
        const auto count = static_cast<std::size_t>(count_of(*owner));
        const auto size = static_cast<std::int64_t>(count * TEXT_VALUE_RECORD_SIZE);
        const std::int64_t offset = entry<std::int32_t>(text_value_offsets_block, *owner);
        // Records that cannot be used count as none, not as an error. Three records take 42 bytes,
        // so at offset 100 the area needs at least 142. A variable too large for the remaining
        // room is passed over without using any, and a smaller one after it can still be read.
        if (offset < 0 || offset + size > records_.size || count > room_) return true;
        room_ -= count;

        const auto records = dat_read_at(file_, records_.start + offset, size);
        // The base is that of the variable that owns the records, since their links were counted
        // from there.
        const auto long_texts = read_long_texts(*owner);
        if (!records || !long_texts) return false;
        // The bytes read are a multiple of 14, so the steps end exactly at empty.
        for (std::string_view rest = *records; !rest.empty();
             rest.remove_prefix(TEXT_VALUE_RECORD_SIZE)) {
            values.push_back(decode_text_value(rest, *long_texts));
        }
        return true;
    }

private:
    template <typename T>
    T entry(HeaderBlock block, int index) const {
        return load_field<T>(header_.blocks[block], index * sizeof(T));
    }

    /// Negative: minus the number of the variable whose text values this one shares.
    int count_of(int index) const { return entry<std::int16_t>(text_value_counts_block, index); }

    /// The variable at the end of the chain of aliases, if that one has records.
    std::optional<int> dat_locate_text_values(int index) const {
        const int variables = header_.variable_count;
        // A chain can visit each variable once at most, so this bound ends a circle of aliases.
        // The test of `index` stops one that points past the last variable.
        for (int links = 0; links < variables && index < variables; ++links) {
            const int count = count_of(index);
            if (count > 0) return index;
            if (count == 0) break;
            // Aliases number variables from 1: a count of -3 leads to index 2.
            index = -count - 1;
        }
        return std::nullopt;
    }

    /// As much of the area, from the variable's base on, as a link can lead to.
    std::optional<std::string> read_long_texts(int index) const {
        // An empty text says that there are no long texts; an empty optional is kept for a failed
        // read.
        if (long_texts_.size == 0) return "";
        const std::int64_t base = entry<std::int32_t>(long_text_bases_block, index);
        if (base < 0 || base >= long_texts_.size) return "";
        return dat_read_at(file_, long_texts_.start + base,
                           std::min(long_texts_.size - base, LONG_TEXTS_REACH));
    }

    const platform::File& file_;
    const StoredHeader& header_;
    Area records_;
    Area long_texts_;
    std::size_t room_ = MAX_TEXT_VALUES;
};

void append_offset(std::string& block, const std::string& area) {
    append_field<std::int32_t>(block, static_cast<std::int32_t>(area.size()));
}

// False when a count or a link does not fit 16 bits. The areas are then partly filled and must be
// dropped, as `dat_encode_label_areas` does.
bool append_text_values(LabelAreas& areas, std::span<const TextValueRecord> values) {
    if (values.size() > MAX_WORD) return false;
    append_field<std::int16_t>(areas.text_value_counts, static_cast<std::int16_t>(values.size()));
    // Both offsets must be taken before anything is appended, as they mark where this variable's
    // records and texts begin.
    append_offset(areas.text_value_offsets, areas.text_values);
    append_offset(areas.long_text_bases, areas.long_texts);

    const std::size_t base = areas.long_texts.size();
    for (const TextValueRecord& value : values) {
        append_field<float>(areas.text_values, value.code);
        areas.text_values += padded(value.text, SHORT_NAME_LENGTH);
        if (value.long_text.empty()) {
            append_field<std::int16_t>(areas.text_values, NO_LINK);
            continue;
        }
        // Links count from this variable's base, so the 16-bit limit holds for each variable and
        // not for the whole area. If the first long text has 5 characters, it takes 4 + 1 + 5 = 10
        // bytes and the next link is 10.
        const std::size_t link = areas.long_texts.size() - base;
        if (link > MAX_WORD) return false;
        append_field<std::int16_t>(areas.text_values, static_cast<std::int16_t>(link));
        areas.long_texts.append(LONG_TEXT_LENGTH_OFFSET, '\0');
        append_counted_text(areas.long_texts, value.long_text);
    }
    return true;
}

}  // namespace

bool dat_read_label_areas(const platform::File& file, const StoredHeader& header,
                          std::span<Variable> variables) {
    const DataFileAreaSizes sizes = dat_decode_area_sizes(header.blocks[area_sizes_block]);
    const Area labels{header.end_of_blocks, sizes.long_labels};
    const Area records{labels.end(), sizes.text_values};
    const Area long_texts{records.end(), sizes.long_texts};

    const auto label_bytes = dat_read_at(file, labels.start, labels.size);
    if (!label_bytes) return false;
    take_long_labels(*label_bytes, variables);

    // Without records nothing could link to a long text, so that area is left unread.
    if (records.size == 0) return true;
    TextValueReader reader(file, header, records, long_texts);
    for (int index = 0; index < std::ssize(variables); ++index) {
        if (!reader.read(index, variables[index].text_values)) return false;
    }
    return true;
}

std::optional<LabelAreas> dat_encode_label_areas(std::span<const Variable> variables) {
    LabelAreas areas;
    std::int16_t number = 0;
    for (const Variable& variable : variables) {
        // Counts every variable, labelled or not, because the reader uses the number to find the
        // variable again.
        ++number;
        if (!variable.long_label.empty()) {
            append_field<std::int16_t>(areas.long_labels, number);
            append_counted_text(areas.long_labels, variable.long_label);
        }
        if (!append_text_values(areas, variable.text_values)) return std::nullopt;
    }
    // A closing entry: n variables have n + 1 bases, the last being the size of the whole area.
    append_offset(areas.long_text_bases, areas.long_texts);
    return areas;
}

}  // namespace zem
