#include "framework/output/graph/show_graph.hpp"

#include <optional>
#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/output/graph/graph_runner.hpp"
#include "framework/output/graph/single_precision.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "platform/arena.hpp"

namespace zem {
namespace {

/// Laid out for the first graph of a run.
std::optional<RecordImage> record_image;

/// The arena always has the memory that the automatic mode asks of the shared route.
std::optional<GraphRoute> out_route_graph() {
    switch (con_session().spawn_mode) {
        case SpawnMode::automatic:
        case SpawnMode::plain:
            return GraphRoute::shared_record;
        case SpawnMode::swapping:
            return GraphRoute::plot_file;
    }
    return std::nullopt;
}

GraphDestination print_destination() {
    return out_control().output_mode == OutputMode::disk ? GraphDestination::disk
                                                         : GraphDestination::printer;
}

bool store(const GraphRecord& graph, const GraphSetting& setting) {
    if (!record_image && !platform::arena().empty()) record_image.emplace(platform::arena());
    return record_image && record_image->store(graph, setting);
}

bool display(const GraphSetting& setting) {
    con_flush_keyboard();
    // A printed graph is saved as a picture of its own and takes no paper; the listing goes on
    // on a page of its own after it.
    if (setting.destination == GraphDestination::printer) out_new_page();
    const bool shared = setting.route == GraphRoute::shared_record;
    const bool shown = shared ? out_show_graph_shared(*record_image)
                              : out_show_graph_file(*record_image, setting.destination);
    // The graph viewer of the hot-key menu shows the last graph, whichever way it went.
    if (shown && shared) out_keep_plot_file(*record_image);
    con_park_cursor();
    // A graph on the screen has used up what was typed ahead; a key waiting now is meant for us.
    if (setting.destination != GraphDestination::screen) con_flush_keyboard();
    return shown;
}

GraphResult send(const GraphRecord& graph, GraphDestination destination) {
    const std::optional<GraphRecord> storable = out_fit_single_precision(graph);
    const std::optional<GraphRoute> route = out_route_graph();
    if (!storable || !route) return GraphResult::nothing_to_draw;

    const GraphSetting setting{.route = *route,
                               .destination = destination,
                               .screen_colours = con_screen_colours(),
                               .colour_screen = !con_terminal().monochrome()};
    if (!store(*storable, setting)) {
        out_graph_error("Not enough memory");
        return GraphResult::failed;
    }
    return display(setting) ? GraphResult::shown : GraphResult::failed;
}

}  // namespace

GraphResult out_show_graph(const GraphRecord& graph) {
    const bool unattended = con_keys_are_played() && out_output_on();
    return send(graph, unattended ? print_destination() : GraphDestination::screen);
}

GraphResult out_print_graph(const GraphRecord& graph) {
    return send(graph, print_destination());
}

Window out_graph_wait_box() {
    Window box = con_open_window_filled({.row = 3, .column = 3, .width = 21, .height = 3},
                                        FrameStyle::single_line);
    con_put_text(4, 5, " Preparing GRAPH ", Colour::box);
    con_refresh();
    return box;
}

void out_graph_error(std::string_view text) {
    con_beep();
    con_show_error_line(" ZEM:VELLICHART ERROR: " + std::string(text));
}

void out_reset_graphs() {
    record_image.reset();
}

}  // namespace zem
