#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/graph/codec/layout.hpp"
#include "framework/output/graph/graph_codec.hpp"

namespace zem {

enum class GraphRoute { shared_record, plot_file };

/// What the graph programs are told besides the graph.
struct GraphSetting {
    GraphRoute route = GraphRoute::shared_record;
    GraphDestination destination = GraphDestination::screen;
    std::array<std::uint8_t, 8> screen_colours{};
    bool colour_screen = true;
};

/// The module's side of the hand-over: the graph record in its fixed home in the arena. What the
/// profile and the graph programs set in the kept bytes carries over from one graph to the next;
/// the styles that a graph brings along end with it.
class RecordImage {
public:
    /// Lays out a record in which nothing is set yet. The arena has its full megabyte.
    explicit RecordImage(std::span<char> arena);

    /// False when the points fit neither the counts of a series nor the arena.
    [[nodiscard]] bool store(const GraphRecord& graph, const GraphSetting& setting);

    /// "segment:offset", the argument of the graph programs.
    std::string address() const;

    /// The record as a graph program sees it.
    SharedGraph shared() const;

    /// False when the profile is not sound.
    [[nodiscard]] bool merge_profile(std::string_view profile);

    /// Empty when the record is not sound.
    std::optional<std::string> plot_file() const;

    /// Gives every series a chunk of 15 missing points in place of its chain.
    void renew_series_chunks();

    /// The "NAME=value" entries of the environment table, brought up to date.
    std::vector<std::string> environment(std::string_view metafile_name);

private:
    /// A style byte that the last graph set for itself.
    struct OwnStyle {
        char* byte;
        char given;
        char displaced;
    };

    void take_back_styles();
    void clear_unkept_bytes();
    void link_blocks();
    void store_setting(const GraphSetting& setting);
    void store_texts(const GraphRecord& graph);
    void store_series(layout::Block block, const GraphSeries& series);
    bool store_points(layout::Block series, std::span<const GraphPoint> points, std::size_t total);

    std::span<char> arena_;
    std::size_t next_chunk_ = 0;
    std::vector<OwnStyle> own_styles_;
};

}  // namespace zem
