/*
 * Asks in a small window whether to graph a row or a column and in which kind, and returns the
 * choice. Two local variables, the direction and the index of the kind, are changed by the menu
 * entries and read by the drawing function, so display and result agree.
 */
#include "framework/output/sheet/graph_popup.hpp"

#include "framework/console/screen/window.hpp"
#include "framework/data/menus/menu.hpp"

namespace zem {
namespace {

struct GraphKind {
    std::string_view name;
    SeriesClass series_class;
};

constexpr GraphKind GRAPH_KINDS[] = {{"   BAR", SeriesClass::bars},
                                     {"  LINE", SeriesClass::line},
                                     {"POINTS", SeriesClass::points},
                                     {"  STEP", SeriesClass::steps}};

}  // namespace

std::optional<GraphChoice> out_ask_graph_direction(const SheetGraph& graph) {
    const bool row_proposed = graph.direction == GraphDirection::row;
    // The module's own graph is on offer only in the direction that the sheet proposes. Turning to
    // the other one gives a quick graph, and turning back restores the module's.
    const bool has_module_graph = graph.direction != GraphDirection::sheet && graph.module_graph;
    bool of_row = row_proposed;
    std::size_t kind = of_row ? 0 : 1;
    const auto module_draws = [&] { return has_module_graph && of_row == row_proposed; };

    const Rect box{.row = con_row_from_bottom(4), .column = 53, .width = 28, .height = 5};
    const Window window = con_open_window(box, FrameStyle::double_line);
    con_put_text(box.row, box.column + 5, " ZEM:  G R A P H ", Colour::prompt);

    // Built by a function because the second entry depends on the direction: while the module
    // draws, it has no action and the kind cannot be changed.
    const auto menu = [&] {
        const MenuItem data{"d - Data:", [&] { of_row = !of_row; }};
        const MenuItem type{"t - Type:", [&] { kind = (kind + 1) % std::size(GRAPH_KINDS); }};
        return Menu{.row = box.row + 2,
                    .column = box.column + 3,
                    .items = {data, module_draws() ? MenuItem{.text = "    Type:"} : type}};
    };
    const auto draw = [&] {
        con_fill_rect({box.row + 1, box.column + 1, box.width - 2, box.height - 2});
        con_put_text(box.row + 2, box.column + 14, of_row ? "ROW   " : "COLUMN", Colour::value);
        con_put_text(box.row + 3, box.column + 14,
                     module_draws() ? graph.kind_text : GRAPH_KINDS[kind].name, Colour::value);
    };

    MenuState state{.current = out_sheet_memory().graph_popup_item};
    const MenuEnd end =
        dat_run_menu({.menu = menu, .draw = draw, .ready = [] { return true; }}, state);
    // Stored before Esc is tested, so a cancelled popup also remembers its entry.
    out_sheet_memory().graph_popup_item = state.current;
    if (end == MenuEnd::escape) return std::nullopt;
    return GraphChoice{of_row, GRAPH_KINDS[kind].series_class, module_draws()};
}

}  // namespace zem
