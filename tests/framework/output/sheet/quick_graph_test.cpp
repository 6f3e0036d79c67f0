/*
 * Follows a graph made from one row or column of a results sheet, and the popup in which the user
 * chooses which of them to draw. The first tests hand a finished choice straight to
 * out_graph_dialog and inspect the record it returns. The popup tests type keys instead and look
 * at the choice that comes back.
 */
#include "framework/output/sheet/quick_graph.hpp"

#include "framework/output/sheet/graph_popup.hpp"
#include "tests/support/sample_sheets.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

// Keeps the order of the labels, because the tests check the order in which they are picked as
// well as the positions.
std::vector<double> label_positions(const GraphRecord& graph) {
    std::vector<double> positions;
    for (const GraphLabel& label : graph.labels) {
        positions.push_back(label.position);
    }
    return positions;
}

TEST(QuickGraph, DrawsAColumnOverItsRowLabelsAndSkipsWhatIsMissing) {
    const ResultsSheetCall sheet{.titles = {"Title"},
                                 .columns = {{"Survival", " Time   "}},
                                 .rows = {{" one ", {3}}, {"two", {std::nullopt}}, {"six", {9}}}};
    // false with 0 means the first column, drawn over the row labels; true with 2 below means the
    // third row, drawn over the column headings.
    const GraphRecord line = out_graph_dialog(sheet, {false, 0, SeriesClass::line}).value();
    EXPECT_EQ(line.texts.titles[0], "Title");
    EXPECT_EQ(line.texts.y_caption, "Survival Time");
    EXPECT_EQ(line.labels.at(0).text, "one");
    // Rows stand at 1, 2 and 3, and the axis leaves one place free after the last.
    EXPECT_EQ(line.x_axis.scale->maximum, 4);
    EXPECT_DOUBLE_EQ(line.y_axis.scale->minimum, 2.4);
    const std::vector<GraphPoint>& points = line.series.at(0).points;
    // The missing value keeps its place, so "six" stays at 3 and does not move to 2.
    EXPECT_FALSE(points.at(1).drawable());
    EXPECT_EQ(std::pair(points.at(2).x, points.at(2).y), std::pair(3.0, 9.0));

    const GraphRecord bars = out_graph_dialog(sheet, {true, 2, SeriesClass::bars}).value();
    EXPECT_EQ(bars.texts.y_caption, "six");
    EXPECT_EQ(bars.labels.at(0).text, "Survival");
    EXPECT_EQ(bars.y_axis.scale->minimum, 0);
    // Row 1 holds nothing but a missing value, so there is no graph at all.
    EXPECT_FALSE(out_graph_dialog(sheet, {true, 1, SeriesClass::bars}));
}

TEST(QuickGraph, PicksAtMost36LabelsFromBothEnds) {
    const QuickGraph column{false, 0, SeriesClass::line};
    // Labels are taken alternately from the two ends towards the middle.
    EXPECT_THAT(label_positions(*out_graph_dialog(test::numbered_sheet(5, 1), column)),
                testing::ElementsAre(1, 5, 2, 4, 3));

    const GraphRecord hundred = *out_graph_dialog(test::numbered_sheet(100, 1), column);
    std::vector<double> picked = label_positions(hundred);
    ASSERT_EQ(picked.size(), 36u);
    // Leaves the first six and the last two of the 36 picks, enough to see both ends and the
    // meeting point.
    picked.erase(picked.begin() + 6, picked.end() - 2);
    // The picks advance by 100/35, about 2.86, and are cut to whole numbers: 3.86 and 6.71 give 3
    // and 6, while 97.14 and 94.29 give 97 and 94.
    EXPECT_THAT(picked, testing::ElementsAre(1, 100, 3, 97, 6, 94, 49, 51));
    EXPECT_EQ(hundred.labels[3].text, "r97");
    EXPECT_GT(hundred.x_axis.scale->step, 1);

    ResultsSheetCall fifty = test::numbered_sheet(1, 50);
    // With rounding the step of 50/35, about 1.43, turns 3.86 into 4, where cutting would give 3,
    // and 48.57 into 49.
    fifty.graph.rounded_label_positions = true;
    EXPECT_THAT(
        label_positions(*out_graph_dialog(fifty, {true, 0, SeriesClass::bars})),
        testing::ElementsAre(1, 50, 2, 49, 4, 47, 5, 46, 7, 44, 8, 43, 10, 41, 11, 40, 12, 39, 14,
                             37, 15, 36, 17, 34, 18, 33, 20, 31, 21, 30, 22, 29, 24, 27, 25, 26));
}

using GraphPopup = test::ScreenTest;

TEST_F(GraphPopup, ChoosesTheKindOnlyForTheSheetsOwnGraph) {
    using enum GraphDirection;
    // The order of these cases matters, because the popup remembers its current item: " t" ends on
    // Type, so the two blanks of the next case change the type twice, from line to points to
    // steps. The type runs through line, points, steps and bars and then starts again, as "dtttt"
    // shows by returning to bars. While the proposed direction is kept, the module's graph is
    // meant and t has no effect; d leaves it.
    const struct {
        GraphDirection proposed;
        const char* keys;
        GraphChoice expected;
    } cases[] = {
        {sheet, "", {false, SeriesClass::line, false}},
        {sheet, " t", {true, SeriesClass::points, false}},
        {sheet, "  ", {false, SeriesClass::steps, false}},  // Type is still the current item
        {column, "t", {false, SeriesClass::line, true}},
        {column, "dttt", {true, SeriesClass::bars, false}},
        {row, "<down>", {true, SeriesClass::bars, true}},
        {row, "dtttt", {false, SeriesClass::bars, false}},
    };
    for (const auto& [proposed, keys, expected] : cases) {
        type(std::string(keys) + "<enter>");
        const GraphChoice choice =
            out_ask_graph_direction({proposed, [](int, int, SeriesClass) {}}).value();
        EXPECT_EQ(std::tie(choice.of_row, choice.kind, choice.module_graph),
                  std::tie(expected.of_row, expected.kind, expected.module_graph))
            << keys;
    }
}

}  // namespace
}  // namespace zem
