/*
 * Turns the bytes of a graph back into a GraphRecord, either from an address in the arena or from
 * a plot file. Both routes first obtain a GraphBlocks and then share one decoder, so a change to
 * out_decode_blocks affects both. The other accessors read and write single fields of the main
 * block directly in the arena, where every holder of the same memory sees them.
 */
#include "framework/output/graph/graph_codec.hpp"

#include <charconv>

#include "framework/output/graph/codec/blocks.hpp"
#include "framework/output/graph/codec/plot_file.hpp"

namespace zem {
namespace {

using namespace layout;

// The whole text has to be bare hexadecimal digits: empty text, a 0x prefix, a blank or a value
// above FFFF gives an empty result.
std::optional<std::uint16_t> hexadecimal_word(std::string_view text) {
    std::uint16_t word = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, word, 16);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return word;
}

}  // namespace

SharedGraph::SharedGraph(std::span<char> arena, std::size_t main_block)
    : arena_(arena), main_block_(main_block) {}

std::optional<SharedGraph> SharedGraph::at(std::span<char> arena, std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint16_t> segment = hexadecimal_word(address.substr(0, colon));
    const std::optional<std::uint16_t> offset = hexadecimal_word(address.substr(colon + 1));
    if (!segment || !offset) return std::nullopt;
    // For 1000:0020 the start is 0x1000 times PARAGRAPH plus 0x20. A second colon never gets this
    // far, because it stays in the offset text and fails there.
    const std::size_t start = *segment * PARAGRAPH + *offset;
    if (start + main_block::SIZE > arena.size()) return std::nullopt;
    return SharedGraph(arena, start);
}

std::optional<GraphRecord> SharedGraph::decode() const {
    const std::optional<GraphBlocks> blocks = out_gather_blocks(view_of(arena_), main_block_);
    return blocks ? out_decode_blocks(*blocks) : std::nullopt;
}

GraphDestination SharedGraph::destination() const {
    return static_cast<GraphDestination>(
        word_at(view_of(arena_), main_block_ + main_block::DESTINATION));
}

std::uint8_t SharedGraph::state() const {
    return byte_at(view_of(arena_), main_block_ + main_block::STATE);
}

void SharedGraph::set_state(std::uint8_t state) {
    set_byte(arena_, main_block_ + main_block::STATE, state);
}

int SharedGraph::error_word() const {
    return load_field<std::int16_t>(view_of(arena_), main_block_ + main_block::ERROR_WORD);
}

// The field keeps 16 bits, so 40000 would read back as -25536.
void SharedGraph::set_error_word(int code) {
    store_field<std::int16_t>(arena_, main_block_ + main_block::ERROR_WORD,
                              static_cast<std::int16_t>(code));
}

std::optional<GraphRecord> out_decode_plot_file(std::string_view bytes) {
    const std::optional<GraphBlocks> blocks = out_split_plot_file(bytes);
    return blocks ? out_decode_blocks(*blocks) : std::nullopt;
}

}  // namespace zem
