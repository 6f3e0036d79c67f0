#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/output/graph/graph_record.hpp"

/// The graph programs' side of the hand-over. Every count, pointer and chain is checked, and every
/// setting of a decoded series is filled in, from the default profile where the record has none.
namespace zem {

enum class GraphDestination { screen = 0, printer = 1, disk = 3 };

/// The states that the graph programs leave for the runner.
inline constexpr std::uint8_t GRAPH_STATE_SEE = 1;
inline constexpr std::uint8_t GRAPH_STATE_END = 4;

/// A graph record that lies in the arena.
class SharedGraph {
public:
    /// From the "segment:offset" argument. Empty unless the main block lies inside the arena.
    static std::optional<SharedGraph> at(std::span<char> arena, std::string_view address);

    /// Empty when the record is damaged.
    std::optional<GraphRecord> decode() const;

    GraphDestination destination() const;
    std::uint8_t state() const;
    void set_state(std::uint8_t state);
    int error_word() const;
    void set_error_word(int code);

private:
    SharedGraph(std::span<char> arena, std::size_t main_block);

    std::span<char> arena_;
    std::size_t main_block_;
};

inline constexpr std::string_view PLOT_FILE_NAME = "LASTPLOT.ZGX";

/// Empty when the bytes are no sound plot file.
std::optional<GraphRecord> out_decode_plot_file(std::string_view bytes);

}  // namespace zem
