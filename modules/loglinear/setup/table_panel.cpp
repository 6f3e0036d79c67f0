/*
 * Lays out the description of the table, with factor numbers, labels, levels and frequency
 * figures, for both the screen and the listing. table_picture and frequencies_line produce the
 * lines as text with columns, and draw_table_panel and print_table_description send them to their
 * target. The two differ in how a figure is written, which each passes in as a function. The table
 * menu uses the label and level lines as well, before a LoglinTable exists.
 */
#include "modules/loglinear/setup/table_panel.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"

namespace zem::loglinear {
namespace {

constexpr int LABEL_WIDTH = 8;
// Three columns between labels leave room for a blank, the "x" and another blank.
constexpr int FACTOR_SPACING = LABEL_WIDTH + 3;
constexpr int TITLE_WIDTH = 48;
constexpr int LAST_TABLE_ROW = 9;
constexpr std::string_view TABLE_HEADING = "Table to be analyzed:";

int label_column(std::size_t factor, std::size_t factors) {
    // The middle factor stands at column 37, and the halving rounds down: three factors start at
    // 26, 37 and 48, two at 37 and 48. The casts to int matter, since an unsigned difference would
    // wrap for the factors left of the middle.
    return 37 + FACTOR_SPACING * (static_cast<int>(factor) - (static_cast<int>(factors) - 1) / 2);
}

TextLine factor_numbers_line(std::size_t factors) {
    TextLine line;
    for (std::size_t factor = 0; factor < factors; ++factor) {
        line.push_back({label_column(factor, factors) + 1, "(" + std::to_string(factor + 1) + ")"});
    }
    return line;
}

/// One text for each factor, with "x" between them.
TextLine crossed_line(std::span<const std::string> texts) {
    TextLine line;
    for (std::size_t factor = 0; factor < texts.size(); ++factor) {
        const int column = label_column(factor, texts.size());
        // A label at column 26 fills up to 33, so the "x" before the next one at 37 stands at 35
        // with a blank on each side.
        if (factor > 0) line.push_back({column - 2, "x"});
        line.push_back(value_at(column, texts[factor]));
    }
    return line;
}

std::vector<TextLine> table_picture(const std::vector<Factor>& factors) {
    std::vector<std::string> labels;
    for (const Factor& factor : factors) {
        labels.push_back(factor.label);
    }
    return {factor_numbers_line(factors.size()), factor_labels_line(labels),
            factor_levels_line(factors)};
}

/// A figure stands at the column in a field of the width, and may grow to the right up to the room
/// that the next words leave it.
struct FigureField {
    int column;
    int width;
    int room;
};

/// The listing gives each figure eight significant places.
constexpr int PRINTED_WIDTH = 9;

// The columns and rooms are matched to the wording in frequencies_line; changing the spacing there
// means changing them here.
constexpr std::array<FigureField, 3> FREQUENCY_FIELDS{{{.column = 30, .width = 7, .room = 11},
                                                       {.column = 51, .width = 7, .room = 10},
                                                       {.column = 68, .width = 8, .room = 11}}};

/// In its field, or wider where that keeps the digits of a large figure from an exponent.
std::string figure_in(const FigureField& field, const std::function<std::string(int)>& text_of) {
    // Widths are tried from the smallest up. In the first field these are 7 to 11, and the first
    // text without an exponent is taken.
    for (int width = field.width; width <= field.room; ++width) {
        std::string text = text_of(width);
        if (text.find('E') == std::string::npos) return text;
    }
    // No width avoided the exponent, so the figure returns to its normal width.
    return text_of(field.width);
}

/// The fewest decimals that show the frequency to seven significant digits: 1 for 12.9, 0 for 13.
int decimals_of(double value) {
    constexpr int MOST_DECIMALS = 6;
    constexpr double SEVENTH_DIGIT = 5e-7;
    for (int decimals = 0; decimals < MOST_DECIMALS; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        // For 12.9, no decimals give 13, which is off by 0.1 and too far; one decimal matches. The
        // tolerance is relative, so 1234567.4 passes with none. Zero has a tolerance of zero and
        // passes only because the test allows equality.
        if (std::abs(std::round(value * scale) / scale - value) <=
            std::abs(value) * SEVENTH_DIGIT) {
            return decimals;
        }
    }
    // Reached by values such as 1/3, whose error at five decimals is still above the tolerance.
    return MOST_DECIMALS;
}

/// The smallest, the largest and the sum of the frequencies, each written by the function.
TextLine frequencies_line(const Table& counts,
                          const std::function<std::string(double, int)>& text_of) {
    TextLine line{{ITEM_COLUMN, "Minimum cell frequency:             Maximum:             Sum:"}};
    const std::array figures{counts.minimum(), counts.maximum(), counts.sum()};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto in_width = [&](int width) { return text_of(figures[i], width); };
        line.push_back(
            value_at(FREQUENCY_FIELDS[i].column, figure_in(FREQUENCY_FIELDS[i], in_width)));
    }
    return line;
}

}  // namespace

TextLine factor_labels_line(std::span<const std::string> labels) {
    return crossed_line(labels);
}

TextLine factor_levels_line(std::span<const Factor> factors) {
    std::vector<std::string> levels;
    for (const Factor& factor : factors) {
        levels.push_back(count_text(factor.codes.size(), 3));
    }
    return crossed_line(levels);
}

void draw_panel_title(std::string_view title) {
    con_put_text(2, ITEM_COLUMN, padded(title, TITLE_WIDTH));
}

void draw_table_panel(std::string_view title, const LoglinTable& table, int height) {
    con_clear_screen();
    // The lower rule belongs at LAST_TABLE_ROW: for a height of 23 this gives 15, which is row 9
    // counted up from the bottom row as 1.
    con_draw_panel({.rect = {1, 1, SCREEN_COLUMNS, height},
                    .upper_rule = 2,
                    .lower_rule = height + 1 - LAST_TABLE_ROW});
    draw_panel_title(title);
    con_put_text(4, ITEM_COLUMN, TABLE_HEADING);
    int row = 5;
    for (const TextLine& line : table_picture(table.factors)) {
        draw_line(row++, line);
    }
    // The picture has three lines in rows 5 to 7, so the frequencies go to row 8, just above the
    // rule.
    draw_line(row, frequencies_line(table.counts, [](double value, int width) {
                  return fixed_text(value, width, decimals_of(value));
              }));
}

void clear_below_table() {
    con_clear_to_bottom(LAST_TABLE_ROW + 1);
    // The rule in row 9 becomes a bottom edge with corners, which closes the box around the table
    // now that the lower part of the panel is gone.
    con_draw_hline(U"└─┘"_cp, LAST_TABLE_ROW, 1, SCREEN_COLUMNS);
}

void print_table_description(const LoglinTable& table) {
    if (!out_prints_summaries()) return;
    // With fewer than 20 lines left a new result header comes first, so the description is not
    // begun at the very end of the space.
    if (out_lines_left() < 20) out_print_result_header();
    out_skip_lines(2);
    out_print_line(OutputLine().put(ITEM_COLUMN, TABLE_HEADING));
    for (const TextLine& line : table_picture(table.factors)) {
        print_line(line);
    }
    out_skip_lines();
    print_line(frequencies_line(table.counts, [](double value, int width) {
        // Widths below nine are raised to nine, so in the first field the tries at 7, 8 and 9 give
        // the same text, and only 10 and 11 can still avoid an exponent.
        return con_format_real_auto(value, {.width = std::max(width, PRINTED_WIDTH)});
    }));
    out_skip_lines(2);
}

}  // namespace zem::loglinear
