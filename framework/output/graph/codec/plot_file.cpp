/*
 * Writes the blocks of a record as one run of bytes, and splits such a run into blocks again. The
 * format has no directory: each piece is found only by the sizes and counts before it, so the
 * writer and the reader must go through the pieces in the same order. FileReader remembers the
 * first failure and then yields empty views and zeros, which lets the splitting run through and be
 * judged at the end.
 */
#include "framework/output/graph/codec/plot_file.hpp"

namespace zem {
namespace {

using namespace layout;

constexpr std::string_view SIGNATURE = "\x05\x04\x03\x06G";
constexpr char PRESENT = '1';
constexpr char ABSENT = '0';
constexpr char TERMINATOR = '0';

/// The runs of the main block that the file holds.
constexpr std::size_t HEAD_SIZE = main_block::TITLES;
constexpr std::size_t COUNTS_SIZE = 4;
// From RUNNER_CODE to the end of the four RUNNER_CODES, 0x81 to 0x87.
constexpr std::size_t CODES_SIZE = 7;

constexpr std::size_t EXTRA_BLOCK_SIZE = 620;
constexpr std::size_t EXTRA_VALUE_SIZE = 4;

/// Takes the file piece by piece, and remembers whether one was not there.
class FileReader {
public:
    explicit FileReader(std::string_view bytes) : rest_(bytes) {}

    bool sound() const { return sound_; }
    void require(bool condition) { sound_ = sound_ && condition; }

    /// Empty once anything has been amiss.
    std::string_view take(std::size_t size) {
        // The size is tested before anything is cut off; a failed take leaves the rest as it was.
        require(size <= rest_.size());
        if (!sound_) return {};
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    /// 0 once anything has been amiss.
    template <typename T>
    T number() {
        const std::string_view field = take(sizeof(T));
        return sound_ ? load_field<T>(field, 0) : T{};
    }

    void skip_optional(std::size_t size) {
        const char mark = number<char>();
        require(mark == PRESENT || mark == ABSENT);
        // After a failure the mark reads as a zero byte, which is neither of the two, so nothing
        // more is taken.
        if (mark == PRESENT) take(size);
    }

private:
    std::string_view rest_;
    bool sound_ = true;
};

SeriesBlocks read_series(FileReader& reader) {
    const std::string_view series = reader.take(series_block::SIZE);
    // Without the series block there is no count to size the points by.
    if (!reader.sound()) return {};
    const std::size_t chain_size =
        word_at(series, series_block::POINTS_TOTAL) * point_chunk::POINT_SIZE;
    const std::string_view points = reader.take(chain_size);
    // A second chain, where present, is as long as the first.
    reader.skip_optional(chain_size);
    reader.skip_optional(EXTRA_BLOCK_SIZE);
    reader.skip_optional(EXTRA_BLOCK_SIZE);
    if (reader.number<std::uint8_t>() != 0) reader.take(EXTRA_VALUE_SIZE);
    // The length does not count one further byte, so a note of length 5 takes up 6. A length of 0
    // has no such byte.
    if (const std::size_t note = reader.number<std::uint8_t>(); note != 0) reader.take(note + 1);
    return {series, std::string(points)};
}

}  // namespace

std::string out_plot_file_bytes(const GraphBlocks& blocks) {
    std::string bytes(SIGNATURE);
    bytes += blocks.main.substr(0, HEAD_SIZE);
    for (const std::string_view line : blocks.titles)
        bytes += line;
    bytes += blocks.page;
    // The counts come straight from the main block, so its series count must match `blocks.series`
    // and its counts of texts and items must be 0, as none of those are written.
    bytes += blocks.main.substr(main_block::SERIES_COUNT, COUNTS_SIZE);
    bytes += blocks.main.substr(main_block::RUNNER_CODE, CODES_SIZE);
    bytes += blocks.main[main_block::FILED_BYTE];
    bytes += blocks.main.substr(main_block::ITEM_COUNT, sizeof(std::uint16_t));
    bytes += blocks.axes;
    for (const std::string_view table : blocks.label_tables)
        bytes += table;
    bytes += blocks.label_tables.front();  // the format has a fourth table
    for (const SeriesBlocks& series : blocks.series) {
        bytes += series.series;
        bytes += series.points;
        // Three absent optional blocks, no extra value and no note, in the order in which
        // read_series asks for them. A series of 10 points thus takes 118 + 80 + 5 = 203 bytes.
        bytes += {ABSENT, ABSENT, ABSENT, '\0', '\0'};
    }
    return bytes + TERMINATOR;
}

// The main block of the result is not filled in, since the file holds only parts of it; the result
// therefore cannot go back into out_plot_file_bytes.
std::optional<GraphBlocks> out_split_plot_file(std::string_view bytes) {
    FileReader reader(bytes);
    GraphBlocks blocks;
    reader.require(reader.take(SIGNATURE.size()) == SIGNATURE);
    reader.take(HEAD_SIZE);
    for (std::string_view& line : blocks.titles)
        line = reader.take(title_line::SIZE);
    blocks.page = reader.take(page_block::SIZE);

    const std::size_t series_count = reader.number<std::uint8_t>();
    const std::size_t long_texts = reader.number<std::uint8_t>();
    const std::size_t short_texts = reader.number<std::uint8_t>();
    reader.require(series_count <= MAX_GRAPH_SERIES);
    reader.take(1 + CODES_SIZE + 1);  // between a spare byte and the filed one
    // The item count is read first, and then the items themselves are passed over.
    reader.take(reader.number<std::uint16_t>() * main_block::ITEM_SIZE);

    blocks.axes = reader.take(axis_block::SIZE);
    for (std::string_view& table : blocks.label_tables)
        table = reader.take(label_table::SIZE);
    reader.take(label_table::SIZE);
    reader.take(long_texts * main_block::LONG_TEXT_SIZE +
                short_texts * main_block::SHORT_TEXT_SIZE);
    for (std::size_t slot = 0; slot < series_count; ++slot)
        blocks.series.push_back(read_series(reader));
    reader.require(reader.number<char>() == TERMINATOR);
    // The one place where all the failures above come out. Bytes behind the terminator are not
    // looked at.
    if (!reader.sound()) return std::nullopt;
    return blocks;
}

}  // namespace zem
