/*
 * Checks where bars, curves and labels end up, by reading the finished SVG back into data units. A
 * graph passes through the plot file format and the SVG renderer, then drawn() finds the frame and
 * uses it to turn page positions into values. The tests compare these with class counts and
 * survival figures from R, or with the same data on another scale. Tolerances follow the axis, so
 * the same checks serve tiny and huge values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "companions/graph_program/render/svg.hpp"
#include "framework/output/graph/codec/record_image.hpp"
#include "framework/output/plots/histogram.hpp"
#include "modules/common/plots/normal_histogram.hpp"
#include "modules/survival/results/product_limit_pages.hpp"
#include "platform/arena.hpp"
#include "tests/support/csv_table.hpp"
#include "tests/support/survival_samples.hpp"

namespace zem::graph {
namespace {

/// What an SVG shows of a graph, in the units of its data.
struct Drawing {
    AxisScale x;
    AxisScale y;
    // Shares its index with bar_heights: the two are filled together, one entry for each bar.
    std::vector<BarSides> bars;
    std::vector<double> bar_heights;
    std::vector<std::vector<GraphPoint>> lines;
    std::vector<std::pair<double, std::string>> labels;  ///< along the x axis, below the frame
};

/// As the graph program gets it: through the bytes of a plot file.
GraphRecord through_plot_file(const GraphRecord& graph) {
    std::vector<char> arena(platform::ARENA_SIZE);
    RecordImage image(arena);
    EXPECT_TRUE(image.store(graph, {}));
    // An empty result makes value() throw, which fails the test that asked for the graph.
    return out_decode_plot_file(image.plot_file().value()).value();
}

std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    // Finds signed decimals with an optional exponent and skips everything between them, so it can
    // be given a whole element as well as a list of points.
    const std::regex number("-?[0-9.]+(e-?[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stod(it->str()));
    }
    return numbers;
}

/// Reads the frame, the bars, the lines and the labels under the frame back into data units.
Drawing drawn(const GraphRecord& graph) {
    const GraphRecord shown = through_plot_file(graph);
    const std::string svg = draw_svg(shown);
    Drawing drawing{.x = shown.x_axis.scale.value(), .y = shown.y_axis.scale.value()};
    // Matches only rectangles with exactly these four attributes, in this order.
    const std::regex rect(
        R"re(<rect x="([^"]+)" y="([^"]+)" width="([^"]+)" height="([^"]+)"/>)re");
    const std::size_t axes = svg.find("<g class=\"axes\"");
    std::smatch frame_match;
    // The first rectangle from the start of the axes group on is the frame. Everything below is
    // measured against it.
    std::regex_search(svg.begin() + static_cast<std::ptrdiff_t>(axes), svg.end(), frame_match,
                      rect);
    // Holds x, y, width and height, in the order of the attributes.
    const std::vector<double> frame = numbers_in(frame_match.str());
    const auto data_x = [&](double page) {
        // With a frame that starts at 50 and is 400 wide, and an axis from 0 to 10, page position
        // 250 gives 200 / 400 * 10 = 5.
        return drawing.x.minimum +
               (page - frame[0]) / frame[2] * (drawing.x.maximum - drawing.x.minimum);
    };
    const auto data_y = [&](double page) {
        // Counted down from the maximum, because the top edge of the frame has the smallest page
        // position.
        return drawing.y.maximum -
               (page - frame[1]) / frame[3] * (drawing.y.maximum - drawing.y.minimum);
    };

    // Only groups ahead of the axes count. When no further group is found, npos is larger than any
    // position and ends the loop.
    for (std::size_t at = svg.find("<g class=\"bars\""); at < axes;
         at = svg.find("<g class=\"bars\"", at + 1)) {
        const std::string group = svg.substr(at, svg.find("</g>", at) - at);
        for (auto it = std::sregex_iterator(group.begin(), group.end(), rect);
             it != std::sregex_iterator(); ++it) {
            const std::vector<double> box = numbers_in(it->str());
            // The frame's bottom edge is the limit, with 0.01 allowed for rounding. A box reaching
            // below it is no bar of the data.
            if (box[1] + box[3] > frame[1] + frame[3] + 0.01) continue;  // in the legend
            drawing.bars.push_back({data_x(box[0]), data_x(box[0] + box[2])});
            // The top edge of the box gives the height, which suits bars that stand upwards, as
            // counts do.
            drawing.bar_heights.push_back(data_y(box[1]));
        }
    }
    const std::regex polyline(R"re(<polyline [^>]*points="([^"]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
         it != std::sregex_iterator(); ++it) {
        const std::vector<double> xy = numbers_in((*it)[1].str());
        std::vector<GraphPoint>& line = drawing.lines.emplace_back();
        // The numbers alternate between x and y.
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
            line.push_back({data_x(xy[i]), data_y(xy[i + 1])});
    }
    const std::regex text(R"re(<text x="([^"]+)" y="([^"]+)"[^>]*>([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it) {
        // Takes every text below the frame's bottom edge, not only tick labels, so tests search
        // the list by the text they want.
        if (std::stod((*it)[2].str()) > frame[1] + frame[3]) {
            drawing.labels.emplace_back(data_x(std::stod((*it)[1].str())), (*it)[3].str());
        }
    }
    return drawing;
}

/// The SVG rounds to a hundredth of a point.
double hair_of(const AxisScale& scale) {
    // A tolerance of a hundredth of the axis, in data units: 0.1 on an axis from 0 to 10.
    return (scale.maximum - scale.minimum) / 100;
}

// Works on its own copy, so the caller's values stay as they were for the next factor.
std::vector<double> scaled(std::vector<double> values, double factor) {
    for (double& value : values)
        value *= factor;
    return values;
}

/// Each bar over the class that starts at its key, as high as its count.
void expect_bars(const Drawing& histogram, const std::map<double, double>& classes, double width) {
    const double hair = hair_of(histogram.x);
    // Classes without cases must draw no bar, so the map lists only those that hold some. The
    // equal sizes also keep a missing or additional bar from passing unnoticed.
    ASSERT_EQ(histogram.bars.size(), classes.size());
    for (std::size_t i = 0; i < histogram.bars.size(); ++i) {
        const BarSides bar = histogram.bars[i];
        // A left side read back as 99.99 must still find the class at 100, so the search starts a
        // hair lower. The comparisons below then reject a bar that stands elsewhere.
        const auto lower = classes.lower_bound(bar.left - hair);
        ASSERT_NE(lower, classes.end());
        EXPECT_NEAR(bar.left, lower->first, hair);
        EXPECT_NEAR(bar.right, lower->first + width, hair);
        EXPECT_NEAR(histogram.bar_heights[i], lower->second, hair_of(histogram.y));
    }
}

TEST(Placement, HistogramBarsStandOverTheirClasses) {
    // R, survival::veteran, squamous cells: table(cut(time, seq(0, 1000, 100), right = FALSE))
    const std::vector<double> times = test::CsvTable("survival/veteran_squamous").column("TIME");
    const Drawing squamous = drawn(out_build_histogram({"Squamous"}, times, NOT_NEGATIVE).value());
    // Nothing is listed from 600 to 900. The last bar must keep its distance and not move up to
    // the others.
    expect_bars(squamous, {{0, 15}, {100, 7}, {200, 5}, {300, 3}, {400, 2}, {500, 1}, {900, 2}},
                100);
    // R: mean(time) - 2 * sd(time) = -296.2644, a marker that the axis must show.
    EXPECT_EQ(squamous.x.minimum, -400) << "no time below 0, but the marker is";

    // R: table(cut(mtcars$wt, seq(1.5, 5.5, 0.25), right = FALSE)), the classes that hold a car
    const std::vector<double> wt = test::CsvTable("discriminant/mtcars").column("WT");
    // The counts add up to the 32 cars. The classes from 4.25 to 5.25 are empty and must stay
    // visible as a gap.
    expect_bars(drawn(srg_histogram_with_normal_curve({"wt"}, wt).value()),
                {{1.5, 2},
                 {1.75, 2},
                 {2, 2},
                 {2.25, 2},
                 {2.5, 1},
                 {2.75, 3},
                 {3, 4},
                 {3.25, 5},
                 {3.5, 4},
                 {3.75, 3},
                 {4, 1},
                 {5.25, 3}},
                0.25);
}

TEST(Placement, BarsOfWholeValuesStandCentredOverTheirLabels) {
    // R, mtcars$carb: 7 cars with one carburettor
    const std::vector<double> carb{4, 4, 1, 1, 2, 1, 4, 2, 2, 4, 4, 3, 3, 3, 4, 4,
                                   4, 1, 2, 1, 1, 2, 2, 4, 2, 1, 2, 2, 4, 6, 8, 2};
    const Variable plain{};
    const Drawing histogram =
        drawn(srg_histogram_with_normal_curve({"carb"}, carb, {.labels_from = &plain}).value());
    const double hair = hair_of(histogram.x);
    // The values that occur are 1, 2, 3, 4, 6 and 8. No bar is drawn for 5 or 7.
    ASSERT_EQ(histogram.bars.size(), 6U);
    // The sides 0.6 and 1.4 put a bar of width 0.8 evenly around the value 1.
    EXPECT_NEAR(histogram.bars[0].left, 0.6, hair);
    EXPECT_NEAR(histogram.bars[0].right, 1.4, hair);
    EXPECT_NEAR(histogram.bar_heights[0], 7, hair_of(histogram.y));
    // Searches by the text, then checks that its position along the axis is the value it names.
    const auto one = std::ranges::find(histogram.labels, std::string("1"),
                                       &std::pair<double, std::string>::second);
    ASSERT_NE(one, histogram.labels.end());
    EXPECT_NEAR(one->first, 1, hair);
}

TEST(Placement, TinyAndHugeValuesAreSpreadOverTheAxis) {
    const std::vector<double> wt = test::CsvTable("discriminant/mtcars").column("WT");
    const Drawing plain = drawn(srg_histogram_with_normal_curve({"wt"}, wt).value());
    for (const double factor : {1e-6, 1e-9, 1e6}) {
        SCOPED_TRACE(factor);
        const Drawing scaled_wt =
            drawn(srg_histogram_with_normal_curve({"wt"}, scaled(wt, factor)).value());
        EXPECT_GE(scaled_wt.bars.size(), 5U);
        const double span = scaled_wt.bars.back().right - scaled_wt.bars.front().left;
        // If the classes were too wide for the scaled values, or the axis too long, the bars would
        // crowd into a small part of it.
        EXPECT_GT(span, (scaled_wt.x.maximum - scaled_wt.x.minimum) / 2);
        // All 32 cars in one bar would push the top of the axis to at least 32, so 20 shows that
        // they are divided among classes.
        EXPECT_LE(scaled_wt.y.maximum, 20) << "no curve that a single bar of 32 would need";
    }
    const Drawing huge = drawn(srg_histogram_with_normal_curve({"wt"}, scaled(wt, 1e6)).value());
    // A factor of 1e6 only moves the decimal point, so the classes must be the same ones, bar for
    // bar.
    ASSERT_EQ(huge.bars.size(), plain.bars.size());
    for (std::size_t i = 0; i < plain.bars.size(); ++i) {
        // Divided back to the original unit, so that the tolerance of the plain axis applies.
        EXPECT_NEAR(huge.bars[i].left / 1e6, plain.bars[i].left, hair_of(plain.x));
        EXPECT_NEAR(huge.bar_heights[i], plain.bar_heights[i], hair_of(plain.y));
    }
}

TEST(Placement, TheKaplanMeierCurveRunsFromOneToTheLastFollowUp) {
    // R, survival::ovarian: survfit falls to 0.4967320 at 638 days; followed up to 1227 days
    // (tests/data/survival/plots.R). MARROW, KMsurv::bmt: survfit falls to 0.3509478 at 2204
    // days; followed up to 2640 days.
    const struct {
        const char* name;
        const char* status;
        // Multiplies the times that were read. last_time is given after that multiplication, so
        // 1227 days become 1227e-9.
        double factor;
        double last_time;
        double last_survival;
    } cases[] = {
        {"ovarian", "STATUS", 1, 1227, 0.4967320},
        {"ovarian", "STATUS", 1e-9, 1227e-9, 0.4967320},
        {"bmt", "EVENT", 1, 2640, 0.3509478},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " x " << c.factor);
        // Read afresh for each case, because the loop below changes the times in place.
        std::vector<survival::Observation> observations =
            survival::read_observations({.name = c.name, .status = c.status});
        for (survival::Observation& observation : observations)
            observation.time *= c.factor;
        const Drawing curve = drawn(survival::product_limit_plot(
            survival::sur_compute_product_limit(observations), survival::CurveScale::linear));
        ASSERT_FALSE(curve.lines.empty());
        const double hair_x = hair_of(curve.x);
        const double hair_y = hair_of(curve.y);
        EXPECT_NEAR(curve.lines.front().front().x, 0, hair_x);
        EXPECT_NEAR(curve.lines.front().front().y, 1, hair_y);
        // The curve must run on level after the last event: for ovarian it falls for the last time
        // at 638 days but ends at 1227.
        EXPECT_NEAR(curve.lines.back().back().x, c.last_time, hair_x);
        EXPECT_NEAR(curve.lines.back().back().y, c.last_survival, hair_y);
        EXPECT_EQ(curve.x.minimum, 0);
        // An axis of fixed length would squeeze the case scaled by 1e-9 against its left end. The
        // last time must lie beyond the middle.
        EXPECT_GT(c.last_time, (curve.x.maximum - curve.x.minimum) / 2) << "spread over the axis";
        EXPECT_LE(curve.y.maximum, 1);
        EXPECT_GE(curve.y.minimum, 0);
    }
}

}  // namespace
}  // namespace zem::graph
