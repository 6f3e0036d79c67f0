/*
 * Collects the blocks of a graph record by following its pointers through the arena, starting from
 * the main block. One ArenaReader does all the reading and keeps a single flag: after the first
 * bad pointer it hands out empty views, so the caller can go on and ask once at the end. The
 * blocks in the result are views into the arena and live only as long as it does, while the points
 * of each series are copied into one string.
 */
#include "framework/output/graph/codec/blocks.hpp"

namespace zem {
namespace {

using namespace layout;

/// Hands out blocks of the arena, and remembers whether one was not there.
class ArenaReader {
public:
    explicit ArenaReader(std::string_view arena) : arena_(arena) {}

    bool sound() const { return sound_; }

    /// Empty once anything has been amiss.
    std::string_view block(std::size_t address, std::size_t size) {
        // Address 0 is the null pointer and counts as amiss, as does a block that reaches past the
        // end of the arena.
        sound_ = sound_ && address != 0 && address + size <= arena_.size();
        return sound_ ? arena_.substr(address, size) : std::string_view{};
    }

    std::string_view follow(std::string_view owner, std::size_t pointer, std::size_t size) {
        // After a failure the owner may itself be an empty view, with no pointer to read, hence
        // the test before pointer_at.
        return sound_ ? block(pointer_at(owner, pointer), size) : std::string_view{};
    }

    std::string chain_of(std::string_view series) {
        if (!sound_) return {};
        // The total in the series block is what the chain is measured against; 10 points make 80
        // bytes.
        const std::size_t total =
            word_at(series, series_block::POINTS_TOTAL) * point_chunk::POINT_SIZE;
        std::string points;
        std::size_t address = pointer_at(series, series_block::CHAIN);
        // A chain that runs in a circle ends at the limit, even if its chunks are empty.
        for (std::size_t chunks = 0;
             address != 0 && points.size() <= total && chunks <= series_block::MOST_POINTS;
             ++chunks) {
            const std::string_view head = block(address, point_chunk::POINTS);
            if (!sound_) return {};
            // The points of a chunk lie behind its eight-byte head, so joining the chunks needs a
            // copy without the heads.
            points += block(address + point_chunk::POINTS,
                            word_at(head, point_chunk::USED) * point_chunk::POINT_SIZE);
            address = pointer_at(head, point_chunk::NEXT);
        }
        // The chain must end with a null pointer at exactly the promised total; one that is too
        // short, too long or cut off by the limit makes the whole record unsound.
        sound_ = sound_ && address == 0 && points.size() == total;
        return points;
    }

private:
    std::string_view arena_;
    bool sound_ = true;
};

}  // namespace

std::optional<GraphBlocks> out_gather_blocks(std::string_view arena, std::size_t main_address) {
    ArenaReader reader(arena);
    GraphBlocks blocks;
    blocks.main = reader.block(main_address, main_block::SIZE);
    // The version is read only once the main block is known to be there.
    if (!reader.sound() || byte_at(blocks.main, main_block::VERSION) != FORMAT_VERSION) {
        return std::nullopt;
    }
    const std::size_t series_count = byte_at(blocks.main, main_block::SERIES_COUNT);
    // Bounds the pointer slots that the loop below reads from the main block.
    if (series_count > MAX_GRAPH_SERIES) return std::nullopt;

    for (std::size_t line = 0; line < title_line::COUNT; ++line) {
        blocks.titles[line] =
            reader.follow(blocks.main, main_block::TITLES + line * POINTER_SIZE, title_line::SIZE);
    }
    blocks.page = reader.follow(blocks.main, main_block::PAGE, page_block::SIZE);
    blocks.axes = reader.follow(blocks.main, main_block::AXES, axis_block::SIZE);
    for (std::size_t table = 0; table < label_table::COUNT; ++table) {
        blocks.label_tables[table] = reader.follow(
            blocks.axes, axis_block::LABEL_TABLES + table * POINTER_SIZE, label_table::SIZE);
    }
    for (std::size_t slot = 0; slot < series_count; ++slot) {
        const std::string_view series = reader.follow(
            blocks.main, main_block::SERIES + slot * POINTER_SIZE, series_block::SIZE);
        blocks.series.push_back({series, reader.chain_of(series)});
    }
    if (!reader.sound()) return std::nullopt;
    return blocks;
}

}  // namespace zem
