/*
 * Feeds arbitrary bytes to the decoders of plot files, profiles and shared graph records, and
 * draws the graph that comes out. The targets meet in draw, which renders the graph as SVG and as
 * a terminal picture and looks for positions that are not numbers. The profile and shared record
 * targets start from a SampleRecord, so the input changes only part of a complete record.
 */
#include <algorithm>

#include "companions/graph_program/render/svg.hpp"
#include "companions/graph_program/render/terminal_picture.hpp"
#include "framework/output/graph/codec/profile.hpp"
#include "framework/output/graph/codec/record_image.hpp"
#include "platform/arena.hpp"
#include "tests/fuzz/targets/target.hpp"

namespace zem::test {
namespace {

constexpr std::size_t PIECE = 64;

// Draws the same points as steps, points and bars, with one point missing, and has a title made of
// characters that SVG must escape.
GraphRecord sample_graph() {
    const std::vector<GraphPoint> points{{1, 2}, {2, 0.5}, GraphPoint::missing(), {4, 3}};
    return {.texts = {.titles = {"Title", "<&>"}, .x_caption = "Time", .y_caption = "Share"},
            .x_axis = {.scale = AxisScale{0, 5, 1}},
            .labels = {{1, "one"}, {2, "two"}},
            .second_row_labels = {{1.5, "both"}},
            .series = {{.series_class = SeriesClass::steps, .points = points, .legend = "A"},
                       {.series_class = SeriesClass::points, .points = points},
                       {.series_class = SeriesClass::bars, .points = points, .bar_width = 0.8}}};
}

/// An arena that holds the sample graph.
struct SampleRecord {
    explicit SampleRecord(GraphRoute route) {
        require(image.store(sample_graph(), {.route = route}), "the sample is stored");
    }

    // Declared before the image, which is built over these bytes: members are initialised in the
    // order of their declaration.
    std::string arena = std::string(platform::ARENA_SIZE, '\0');
    RecordImage image{arena};
};

/// Whether the word starts a value inside a tag. The texts between tags may say anything.
bool tags_hold(std::string_view svg, std::string_view word) {
    for (std::size_t at = svg.find(word); at != svg.npos; at = svg.find(word, at + 1)) {
        // The nearest angle bracket before the word tells a tag from a text: in <path d="nan it
        // opens a tag, in <text>nan it closes one. A small letter just before the word means that
        // it is only part of a longer one, as nan is in dominant.
        const bool in_tag = svg[svg.find_last_of("<>", at)] == '<';
        if (in_tag && (svg[at - 1] < 'a' || svg[at - 1] > 'z')) return true;
    }
    return false;
}

bool draw(const std::optional<GraphRecord>& graph) {
    if (!graph) return false;
    const std::string svg = graph::draw_svg(*graph);
    require(!tags_hold(svg, "nan") && !tags_hold(svg, "inf"), "every position is a number");
    graph::draw_picture(*graph, {.rows = 25, .columns = 80}, true);
    return true;
}

bool run_plot_file(std::string_view input) {
    return draw(out_decode_plot_file(input));
}

Seeds plot_file_seeds() {
    SampleRecord record(GraphRoute::plot_file);
    require(record.image.merge_profile(out_default_profile()), "the default profile is sound");
    return {record.image.plot_file().value()};
}

// The result is that of the plot file target, so a profile that merges but leaves a plot that
// cannot be decoded counts as refused.
bool run_profile(std::string_view input) {
    SampleRecord record(GraphRoute::plot_file);
    if (!record.image.merge_profile(input)) return false;
    const std::optional<std::string> plot = record.image.plot_file();
    require(plot.has_value(), "a profile cannot break the links of the record");
    return run_plot_file(*plot);
}

Seeds profile_seeds() {
    return {out_default_profile()};
}

/// The arena is nearly empty, so the input stands only for the pieces that the sample uses.
const std::vector<std::size_t>& used_pieces() {
    // Worked out once, as the sample is the same in every run. The seed and the runs share this
    // list and so agree on the order of the pieces.
    static const std::vector<std::size_t> starts = [] {
        const SampleRecord record(GraphRoute::shared_record);
        std::vector<std::size_t> used;
        // Each byte found is rounded down to the start of its piece: byte 200 gives 200 / 64 * 64
        // = 192. The search goes on at 192 + 64 = 256, so no piece is listed twice.
        for (std::size_t at = record.arena.find_first_not_of('\0'); at != std::string::npos;
             at = record.arena.find_first_not_of('\0', used.back() + PIECE)) {
            used.push_back(at / PIECE * PIECE);
        }
        return used;
    }();
    return starts;
}

bool run_shared_record(std::string_view input) {
    SampleRecord record(GraphRoute::shared_record);
    for (const std::size_t start : used_pieces()) {
        // The copy takes at most 64 bytes and says how many it took. An input of 100 bytes
        // replaces one piece and 36 bytes of the next, and the rest stays as in the sample.
        // Surplus input is ignored.
        input.remove_prefix(input.copy(&record.arena[start], PIECE));
    }
    const bool drawn = draw(record.image.shared().decode());
    // The module goes on with the record as the graph program has left it.
    record.image.environment("graph.cgm");
    record.image.renew_series_chunks();
    // Storing has to succeed whatever the input left in the arena. The drawing after it does not
    // count for the result, which speaks only of the input.
    require(record.image.store(sample_graph(), {}), "the next graph is stored");
    draw(record.image.shared().decode());
    return drawn;
}

// Joins the pieces in the order in which run_shared_record takes them apart, so this seed lays the
// sample over itself.
Seeds shared_record_seeds() {
    const SampleRecord record(GraphRoute::shared_record);
    std::string pieces;
    for (const std::size_t start : used_pieces())
        pieces += record.arena.substr(start, PIECE);
    return {pieces};
}

}  // namespace

std::vector<FuzzTarget> graph_targets() {
    return {{"plot_file", run_plot_file, plot_file_seeds},
            {"profile", run_profile, profile_seeds},
            {"shared_record", run_shared_record, shared_record_seeds}};
}

}  // namespace zem::test
