#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/console/text/number_format.hpp"
#include "framework/output/graph/graph_record.hpp"
#include "platform/key.hpp"

namespace zem {

/// A number, a mark or a text. What could not be computed (an empty optional, a value that is not
/// finite) becomes the missing mark here, and never a zero.
class SheetCell {
public:
    SheetCell() : content_(Mark::blank) {}
    SheetCell(double value);
    SheetCell(std::optional<double> value);
    SheetCell(std::nullopt_t) : content_(Mark::missing) {}
    template <std::integral Integer>
    SheetCell(Integer value) : content_(static_cast<double>(value)) {}
    SheetCell(Mark mark) : content_(mark) {}
    SheetCell(std::string text) : content_(std::move(text)) {}

    const std::variant<double, Mark, std::string>& content() const { return content_; }

    /// Empty for a mark or a text.
    std::optional<double> number() const;

private:
    std::variant<double, Mark, std::string> content_;
};

struct SheetColumn {
    std::string upper_title;
    std::string lower_title;
    bool whole_numbers = false;
    std::optional<int>
        decimals;          ///< at most; otherwise as many as the largest cell leaves room for
    int least_digits = 0;  ///< significant digits that each figure shows where the width has room
    bool spacer = false;   ///< narrow and empty, it sets the columns on either side apart
    bool p_level = false;  ///< never reads as 0: a figure its decimals would lose takes an exponent
};

struct SheetRow {
    std::string label;
    std::vector<SheetCell> cells;  ///< a short row is filled with blank cells
    bool marked = false;           ///< highlighted, and with "*" before its label
};

/// What the g key proposes, and which choice leads to the module's own graph.
enum class GraphDirection {
    none,     ///< no g key
    sheet,    ///< no module graph: the quick graph of a column or a row
    column,   ///< a column goes to the module's graph, a row to the quick graph
    row,      ///< a row goes to the module's graph, a column to the quick graph
    at_once,  ///< the module's graph, without the popup
};

/// Rows and columns count from 0.
struct SheetGraph {
    GraphDirection direction = GraphDirection::sheet;
    std::function<void(int row, int column, SeriesClass kind)> module_graph;
    std::string kind_text;  ///< what the popup calls the module's graph: "DISTRIBUTION"
    bool rounded_label_positions = false;  ///< quick graph: labels at the nearest point
    bool round_x_step = true;              ///< quick graph: a nice step for more than 100 points
};

/// A table, built once and then shown or printed. A width below what the texts need grows. A text
/// too long for the page is printed on further lines; only the screen shows it cut, and says so.
struct ResultsSheetCall {
    std::array<std::string, 3> titles;
    std::array<std::string, 3> label_heading;  ///< above the row labels, top to bottom
    std::vector<SheetColumn> columns;
    std::vector<SheetRow> rows;
    std::string footnote;  ///< printed below the table

    int cell_width = 8;
    int least_label_width = 10;
    int least_column_width = 10;
    int most_visible_columns = 6;
    int rows_wanted = 16;           ///< on a 25-line screen
    bool double_precision = false;  ///< 14 significant digits instead of 7

    SheetGraph graph;

    /// Selection mode: Space asks this whether the current row is now marked; Enter ends the sheet.
    std::function<bool(int row, int column)> select;

    bool f8_ends = false;          ///< the key line then offers " F8-width "
    std::vector<Key> ending_keys;  ///< function keys that end the sheet
    std::string key_legend;        ///< the caller's words for them

    int first_row = 0;
    int first_column = 0;

    /// Blank beyond the end of a short row.
    const SheetCell& cell(int row, int column) const;
};

struct SheetEnd {
    Key key;  ///< Esc, Enter in selection mode, or a key that the caller switched on
    int row;
    int column;  ///< of the current cell; both are 0 after Esc
};

/// Covers the screen, which the caller draws again afterwards. Besides the cursor keys:
///   p then a (or Enter), s or c   prints all, the part on the screen or the current column
///   Enter                         prints the part on the screen
///   s                             shows the current cell in full: r prints it, c expands it, and
///                                 a expands its column
///   e, g, l                       edit the text of a cell, graph, 25 or 43/50 lines
/// Printing asks for an output device only while output is off, and the sheet stays: "pa" and Esc
/// print a table and leave it.
SheetEnd out_show_results_sheet(const ResultsSheetCall& sheet);

/// The whole table into the listing, in blocks of the columns that fit the page.
void out_print_sheet(const ResultsSheetCall& sheet);

/// Prints the whole table while its first view is on the screen, and waits for no key.
void out_print_sheet_in_view(const ResultsSheetCall& sheet);

/// What one sheet leaves for the next.
struct SheetMemory {
    bool long_screen = false;
    int graph_popup_item = 0;
};

SheetMemory& out_sheet_memory();

}  // namespace zem
