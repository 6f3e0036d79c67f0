/*
 * Checks the drawing of graphs from the single tick and line up to whole pictures. The first tests
 * call the layout functions with small rulers whose page positions can be worked out by hand. The
 * later ones compare finished terminal pictures and SVG texts, and the last one feeds randomly
 * damaged plot files to both renderers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "companions/graph_program/layout/scene.hpp"
#include "companions/graph_program/layout/ticks.hpp"
#include "companions/graph_program/layout/traces.hpp"
#include "companions/graph_program/render/svg.hpp"
#include "companions/graph_program/render/terminal_picture.hpp"
#include "framework/output/graph/codec/record_image.hpp"
#include "framework/output/plots/histogram.hpp"
#include "platform/arena.hpp"
#include "platform/utf8.hpp"

namespace zem::graph {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Ten units of data on a hundred of page, both ways.
const Ruler X{{0, 10, 1}, 0, 100};
// Runs from 100 to 0, because page positions grow downwards: the value 7.5 lies at 25.
const Ruler Y{{0, 10, 1}, 100, 0};

std::string text_of(const platform::Picture& picture) {
    std::string text;
    for (std::size_t i = 0; i < picture.glyphs.size(); ++i) {
        text += encode_utf8(picture.glyphs[i].character);
        // A row ends after every size.columns glyphs. Its trailing blanks are cut, so that the
        // expected pictures need none.
        if ((i + 1) % picture.size.columns == 0) text.erase(text.find_last_not_of(' ') + 1) += '\n';
    }
    return text;
}

// Lays the axis on a page length that starts at 0 and joins the tick texts, each followed by a
// blank.
std::string numbers_on(AxisScale scale, double length, bool whole = false) {
    std::string texts;
    for (const GraphLabel& tick : number_ticks({scale, 0, length}, whole, {1, 1}))
        texts += tick.text + ' ';
    return texts;
}

TEST(Ticks, AreRoundMultiplesThatKeepApartAndTellTheirValue) {
    EXPECT_EQ(numbers_on({-0.2, 0.3, 0.1}, 100), "-0.2 -0.1 0.0 0.1 0.2 0.3 ");
    EXPECT_EQ(numbers_on({2.4, 6, 1}, 100), "3 4 5 6 ");
    // A step of 5 would put 21 numbers on 20 units of page, so a wider round step must be chosen.
    EXPECT_EQ(numbers_on({0, 100, 5}, 20), "0 20 40 60 80 100 ");
    EXPECT_EQ(numbers_on({0, 1, 0.00001}, 10), "0.0 0.5 1.0 ");
    EXPECT_EQ(numbers_on({0, 3, 0.5}, 100, true), "0 1 2 3 ");
    // Whole numbers would leave only the 0 on an axis this short, so fractions are expected in
    // spite of the flag.
    EXPECT_EQ(numbers_on({0, 0.5, 0.25}, 100, true), "0.00 0.25 0.50 ");
    EXPECT_EQ(numbers_on({1e30, 1.1e30, 5e28}, 100), "1E+30 1.05E+30 1.1E+30 ");
}

TEST(Traces, StepsGoAcrossThenDownAndAMissingPointBreaksThem) {
    const Trace trace = trace_series(
        {.series_class = SeriesClass::steps,
         .points = {GraphPoint::missing(), {0, 10}, {5, 5}, GraphPoint::missing(), {7.5, 2.5}}},
        X, Y);
    // The points (0, 10) and (5, 5) lie at (0, 0) and (50, 50) on the page. The corner at (50, 0)
    // shows that the step goes across before it goes down.
    EXPECT_THAT(trace.lines, ElementsAre(Polyline{{0, 0}, {50, 0}, {50, 50}}));
    EXPECT_THAT(trace.markers, ElementsAre(Spot{75, 75})) << "a point on its own still shows";
}

TEST(Traces, AreClippedToTheFrame) {
    const Trace line =
        trace_series({.points = {{0, 5}, {5, 15}, {10, 5}, {20, 5}}, .markers = true}, X, Y);
    // The second point, at 15, lies above the frame. The line leaves at the value 10, reached at x
    // = 2.5 or page 25, and returns at x = 7.5 or page 75. Only the two points inside the frame
    // keep their markers.
    ASSERT_EQ(line.lines.size(), 2U);
    EXPECT_NEAR(line.lines[0].back().x, 25, 0.01);
    EXPECT_NEAR(line.lines[1].front().x, 75, 0.01);
    EXPECT_EQ(line.lines[1].back(), (Spot{100, 50}));
    EXPECT_EQ(line.markers.size(), 2U);

    const Trace bars = trace_series({.series_class = SeriesClass::bars,
                                     .points = {{5, -2.5}, {10, 99}, {15, 1}},
                                     .bar_width = 2.5},
                                    X, {{-5, 5, 1}, 100, 0});
    const auto is_box = [](double left, double top, double right, double bottom) {
        return ::testing::FieldsAre(left, top, right, bottom);
    };
    // Zero lies at page 50 on this axis, so the bar of -2.5 hangs from 50 down to 75. The second
    // bar would span 8.75 to 11.25 and reach 99; it is cut at the right and top edges. The third
    // lies wholly outside and is gone.
    EXPECT_THAT(bars.bars, ElementsAre(is_box(37.5, 50, 62.5, 75), is_box(87.5, 0, 100, 50)));
}

// The labels are listed out of order on purpose of the checks below: the picture must place them
// by position, a before b.
GraphRecord two_bars() {
    return {
        .texts = {{"Title"}, "Group", "Sum"},
        .x_axis = {AxisScale{0, 3, 1}},
        .y_axis = {AxisScale{0, 4, 2}},
        .labels = {{2, "b"}, {1, "a"}},
        .second_row_labels = {{1.5, "both"}},
        .series = {
            {.series_class = SeriesClass::bars, .points = {{1, 4}, {2, 1.5}}, .bar_width = 0.5}}};
}

TEST(TerminalPicture, DrawsInBrailleOrInPlainCharacters) {
    // Four rows cover the values 0 to 4, one unit each. The bar of 1.5 therefore fills its lowest
    // cell and the lower half of the next, which Braille can show with two of its four dot rows.
    EXPECT_EQ(text_of(draw_picture(two_bars(), {10, 17}, true)),
              "      Title\n"
              "Sum\n"
              "4┤   ⣿⣿\n"
              " │   ⣿⣿\n"
              "2┤   ⣿⣿  ⣤⣤\n"
              "0┤   ⣿⣿  ⣿⣿\n"
              " └────┬───┬───\n"
              "      a   b\n"
              "      both\n"
              "      Group\n");
    EXPECT_THAT(text_of(draw_picture(two_bars(), {10, 17}, false)), HasSubstr("\n0┤   ##  ##\n"));
}

TEST(TerminalPicture, KeepsTheBarsOfNeighbouringClassesApart) {
    const GraphRecord classes{.x_axis = {AxisScale{0, 3, 1}},
                              .y_axis = {AxisScale{0, 4, 1}},
                              .series = {{.series_class = SeriesClass::histogram,
                                          .points = {{1, 4}, {2, 4}, {3, 4}},
                                          .bar_width = 0.8,
                                          .bar_placement = BarPlacement::below_boundary}}};
    std::string text = text_of(draw_picture(classes, {8, 20}, true));
    // The Braille cell takes three bytes in UTF-8, and a byte-wise regex would repeat only the
    // last of them. One-byte marks make the pattern below work; each pass removes one cell, so the
    // loop ends.
    for (std::size_t at; (at = text.find("⣿")) != std::string::npos;)
        text.replace(at, std::string_view("⣿").size(), "#");
    // At the value 2 the three bars, all 4 high, are cut through the middle, so the row must show
    // three runs with gaps between them.
    const std::size_t row = text.find("\n2┤");
    ASSERT_NE(row, std::string::npos) << text;
    EXPECT_THAT(text.substr(row, text.find('\n', row + 1) - row),
                ::testing::ContainsRegex("#+[^#]+#+[^#]+#+"))
        << text;
}

TEST(Labels, AllThirtySixAreSlantedOnPaperAndThinnedWholeInTheTerminal) {
    GraphRecord graph = two_bars();
    graph.x_axis.scale = {0, 37, 1};
    graph.labels.clear();
    // Added from 36 down to 1, so the order of the list differs from the order on the axis.
    for (int i = 36; i >= 1; --i)
        graph.labels.push_back({1.0 * i, "Group_" + std::to_string(i)});

    const std::string svg = draw_svg(graph);
    // The parenthesis and quote before the text close an attribute of the text element, as a
    // rotation does.
    for (const GraphLabel& label : graph.labels)
        EXPECT_THAT(svg, HasSubstr(")\">" + label.text + '<'));
    const std::string text = text_of(draw_picture(graph, {24, 80}, true));
    // In 80 columns every third label is left, and these alternate between two rows: 1, 7, 13
    // above and 4, 10 below.
    EXPECT_THAT(text,
                ::testing::ContainsRegex("Group_1 +Group_7 +Group_13 .*\n +Group_4 +Group_10 "));
}

TEST(Svg, EscapesItsTextsAndPrintsWhiteAsBlack) {
    const std::string svg = draw_svg({.texts = {{"a<b & c>\x01\xF1"}},
                                      .series = {{.points = {{0, 0}, {1, 1}}, .line_colour = 15}}});
    // The bytes 01 and F1 are characters of code page 437 and must appear as the glyphs they have
    // there.
    EXPECT_THAT(svg, HasSubstr(">a&lt;b &amp; c&gt;☺±</text>"));
    EXPECT_THAT(svg, HasSubstr("<polyline fill=\"none\" stroke=\"#000000\""));
}

TEST(Drawing, SurvivesAnyWindowAndAnyPlotFileThatDecodes) {
    std::vector<char> arena(platform::ARENA_SIZE);
    RecordImage image(arena);
    GraphRecord histogram = out_build_histogram({"Title"}, {1, 2, 2, 3, 5, 8}).value();
    histogram.second_row_labels = {{2, "two"}};
    ASSERT_TRUE(image.store(histogram, {}));
    const std::string sound = image.plot_file().value();

    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    int drawn = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string file = sound;
        for (int i = 0; i < 60; ++i)
            file[random() % file.size()] = static_cast<char>(random());
        const std::optional<GraphRecord> graph = out_decode_plot_file(file);
        if (!graph) continue;
        ++drawn;
        // Rows and columns can both be 0, and the picture must then hold no glyphs.
        const platform::CanvasSize size{static_cast<int>(random() % 30),
                                        static_cast<int>(random() % 90)};
        ASSERT_EQ(std::ssize(draw_picture(*graph, size, true).glyphs), size.rows * size.columns);
        // A value that is not finite would show up in the SVG as nan or inf where a coordinate
        // starts.
        ASSERT_THAT(draw_svg(*graph), Not(::testing::ContainsRegex("[ \"M-](nan|inf|NAN|INF)")));
    }
    // Many damaged files are refused by the decoder. Without this check the test would also pass
    // if none were drawn.
    EXPECT_GT(drawn, 200);
}

}  // namespace
}  // namespace zem::graph
