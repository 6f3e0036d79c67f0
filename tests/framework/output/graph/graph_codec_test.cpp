/*
 * Pins down the byte layout of a graph record in its two forms: the image in a shared arena, which
 * other programs read and change, and the plot file. The fixture stores a sample graph in the
 * arena, and the tests then read raw bytes by following the pointers from the main block. Further
 * tests decode both forms back to a graph, store one graph after another in the same arena, damage
 * single bytes, and merge a profile into the image. Storing again reuses the arena, so what an
 * earlier graph or a program left there matters to the next one.
 */
#include "framework/output/graph/graph_codec.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/output/graph/codec/profile.hpp"
#include "framework/output/graph/codec/record_image.hpp"
#include "platform/arena.hpp"

// Offsets stand here as plain numbers, so that they check the named ones.
namespace zem {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

// The odd values are deliberate test points: blanks after a title, an empty title, a missing point
// between two real ones, and texts that fill their fields. Styles left out here must come back as
// defaults after decoding.
GraphRecord sample_graph() {
    return {.texts = {{"First  ", "", "Third"}, "Time", "Share"},
            .x_axis = {AxisScale{0, 4, 1}},
            .y_axis = {AxisScale{-0.2, 1.1, 0.1}},
            .labels = {{2, "two"}, {1, "12345678"}},
            .second_row_labels = {{1.5, "both"}},
            .series = {{.series_class = SeriesClass::bars,
                        .points = {{1, 0.5}, GraphPoint::missing(), {3, 1}},
                        .legend = "Observed",
                        .bar_colour = 1,
                        .bar_width = 0.75},
                       {.series_class = SeriesClass::steps,
                        .points = {{0, 1}},
                        .legend = "Eleven char",
                        .markers = true,
                        .line_dash = 3}}};
}

GraphRecord graph_of_points(std::size_t count, std::size_t series = 1) {
    std::vector<GraphPoint> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({static_cast<double>(i), 1});
    return {.series = std::vector<GraphSeries>(series, {.points = points})};
}

// The members depend on their order: image works on arena, and main is computed from the address
// that image gives. The arena starts full of 'x', so a byte that was never written does not pass
// for a zero.
class GraphCodec : public ::testing::Test {
protected:
    GraphCodec() { store(sample_graph()); }

    void store(const GraphRecord& graph, GraphSetting setting = {}) {
        EXPECT_TRUE(image.store(graph, setting));
    }

    std::string bytes(std::size_t at, std::size_t count) const { return {&arena[at], count}; }
    int byte(std::size_t at) const { return static_cast<unsigned char>(arena[at]); }
    std::size_t word(std::size_t at) const { return byte(at) + 256 * byte(at + 1); }
    // A pointer is an offset word followed by a segment word, low byte first, and the segment
    // counts in units of 16 bytes: offset 4 in segment 0x100 is byte 0x1004 of the arena.
    std::size_t follow(std::size_t at) const { return word(at) + 16 * word(at + 2); }
    float real(std::size_t at) const { return load_field<float>(bytes(at, 4), 0); }
    std::size_t series(std::size_t slot) const { return follow(main + 0x108 + 4 * slot); }

    std::vector<char> arena = std::vector<char>(platform::ARENA_SIZE, 'x');
    RecordImage image{arena};
    const std::size_t main = 16 * std::stoul(image.address(), nullptr, 16);
};

TEST_F(GraphCodec, TheMainBlockAndTheTextsLieAtTheirOffsets) {
    EXPECT_THAT(image.address(), ::testing::MatchesRegex("[1-9a-f][0-9a-f]*:0"));
    EXPECT_EQ(bytes(main, 2), "\0G"s);
    EXPECT_EQ(bytes(main + 0x46, 2), "\xFF\xFF");
    EXPECT_EQ(bytes(main + 0x5C, 6), "\3\0\0\0\0\1"s);
    // The number needs two words, the low one first: 29,464 + 65,536 * 1.
    EXPECT_EQ(word(main + 0x66) + 65536 * word(main + 0x68), 95'000U);
    EXPECT_EQ(bytes(main + 0x7C, 24), "\x0A\0\0\0\0\4\0\0\0\0\x0A\0\x27\x52\0\0\0\0\0\0\0\1\2\0"s);
    EXPECT_EQ(word(main + 0x98), 2048U);
    EXPECT_EQ(bytes(follow(main + 0x48), 2), " \0"s);
    EXPECT_EQ(bytes(follow(main + 0x54), 18), std::string(18, '\xFF'));
    EXPECT_EQ(bytes(follow(main + 0x1A), 15), "\0\0\xFF\xFF\xFF\xFF\1\x4F\0First\0"s);
    EXPECT_EQ(bytes(follow(main + 0x1A + 4 * 5) + 9, 5), "Time\0"s);
    EXPECT_EQ(bytes(follow(main + 0x1A + 4 * 7) + 9, 6), "Share\0"s);

    // The environment is a table of 4-byte pointers, so offset 4 is its second entry and offset 20
    // its sixth, which is null.
    const std::size_t environment = follow(main + 0x70);
    EXPECT_EQ(bytes(follow(environment + 4), 24), "METAOUTPUT=meta0000.cgm\0"s);
    EXPECT_EQ(follow(environment + 20), 0U);
    // The first byte of the page block decides the orientation; it is read when the environment is
    // asked for, so a change made after storing still counts.
    arena[follow(main + 0x54)] = 1;
    EXPECT_THAT(image.environment("meta0002.cgm"),
                ElementsAre("ORIENTATION=landscape", "METAOUTPUT=meta0002.cgm"));

    store(sample_graph(), {.destination = GraphDestination::disk});
    EXPECT_EQ(byte(main + 0x5C), 25);
    EXPECT_EQ(word(main + 0x6A), 3U);
}

TEST_F(GraphCodec, AxesLabelsAndSeriesLieAtTheirOffsets) {
    const std::size_t axes = follow(main + 0xA4);
    EXPECT_THAT((std::array{byte(axes + 0x07), byte(axes + 0x15), byte(axes + 0x23),
                            byte(axes + 0x0D), byte(axes + 0x1B), byte(axes + 0x36),
                            byte(axes + 0x3D), byte(axes + 0x4B), byte(axes + 0xE9)}),
                ElementsAre(1, 2, 0, 2, 0, 2, 2, 2, 2));
    // The y axis comes first here. The fields of the x axis follow 14 bytes later, so its maximum,
    // 4, is at 0x42 + 14 = 0x50.
    EXPECT_THAT(
        (std::array{real(axes + 0x3E), real(axes + 0x42), real(axes + 0x46), real(axes + 0x50)}),
        ElementsAre(-0.2F, 1.1F, 0.1F, 4));

    // A label slot has 9 bytes, 8 characters and a zero. The positions begin at 0x144 = 36 * 9,
    // after 36 slots, and the third position is all 0xFF because there are only two labels.
    const std::size_t labels = follow(axes + 0xB0);
    EXPECT_EQ(follow(axes + 0xB8), labels);
    EXPECT_EQ(bytes(labels, 27), "two\0     12345678\0\0        "s);
    EXPECT_EQ(real(labels + 0x144), 2);
    EXPECT_EQ(bytes(labels + 0x14C, 4), "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(bytes(follow(axes + 0xB4), 5), "both\0"s);

    // The legend field has 11 characters and a closing zero. A shorter legend gets its own zero as
    // well, then blanks up to the closing one.
    EXPECT_EQ(bytes(series(0), 22), "Observed\0  \0          "s);
    EXPECT_EQ(bytes(series(0) + 0x1B, 7), "\x09\x0A\0\x0A\0\x0A\0"s);
    EXPECT_EQ(bytes(series(0) + 0x4B, 5), "\0\6\1\xFF\1"s);
    EXPECT_EQ(real(series(0) + 0x5E), 0.75);
    EXPECT_EQ(bytes(series(1) + 0x4B, 7), "\1\xFF\xFF\xFF\0\3\xFF"s);
    EXPECT_EQ(bytes(series(9) + 0x1B, 7), "\x0A\0\0\x0A\0\x0A\0"s);

    // A chunk has an 8-byte header, with the pointer to the next chunk first, and 8 bytes for each
    // point. The three points are filled up to ten: bytes 32 to 87 are seven missing points, which
    // decoding drops again, unlike the missing point in the middle.
    const std::size_t chunk = follow(series(0) + 0x22);
    EXPECT_EQ(bytes(chunk, 8), "\0\0\0\0\x0A\0\x0A\0"s);
    EXPECT_EQ(real(chunk + 12), 0.5);
    EXPECT_EQ(bytes(chunk + 16, 8), std::string(8, '\xFF'));
    EXPECT_EQ(bytes(chunk + 32, 56), std::string(56, '\xFF'));
}

TEST_F(GraphCodec, BothFormsDecodeToTheGraphWithTheDefaultsFilledIn) {
    for (const GraphRecord& graph :
         {image.shared().decode().value(), out_decode_plot_file(*image.plot_file()).value()}) {
        EXPECT_THAT(graph.texts.titles, ElementsAre("First", "", "Third"));
        // The step was stored as a float, and widening that float would not give 0.1 exactly.
        // Decoding has to return to the short decimal.
        EXPECT_EQ(graph.y_axis.scale->step, 0.1);
        ASSERT_EQ(graph.labels.size(), 2U);
        EXPECT_EQ(graph.labels[1].text, "12345678");
        EXPECT_EQ(graph.second_row_labels.at(0).position, 1.5);
        ASSERT_EQ(graph.series.size(), 2U);
        ASSERT_EQ(graph.series[0].points.size(), 3U);
        EXPECT_FALSE(graph.series[0].points[1].drawable());
        EXPECT_EQ(graph.series[1].legend, "Eleven char");
        EXPECT_EQ(graph.series[1].line_dash, 3);
        EXPECT_EQ(graph.series[1].line_colour, 12);
        EXPECT_EQ(graph.series[1].marker_symbol, 1);
    }
}

TEST_F(GraphCodec, KeptBytesCarryOverAndAllOthersAreRebuilt) {
    const std::size_t axes = follow(main + 0xA4);
    // The same value goes into three bytes that a program may set for later graphs and three that
    // belong to one graph. Only the first three may survive the next store.
    for (const std::size_t at :
         {main + 0x16, main + 0x4C, axes + 0x0A, axes + 0x74, series(1) + 0x51, series(1) + 0x37}) {
        arena[at] = 6;
    }
    store(graph_of_points(3, 2));
    EXPECT_THAT((std::array{byte(main + 0x16), byte(axes + 0x0A), byte(series(1) + 0x51)}),
                ::testing::Each(6));
    EXPECT_THAT((std::array{byte(main + 0x4C), byte(axes + 0x74), byte(series(1) + 0x37)}),
                ::testing::Each(0));
    const GraphRecord next = image.shared().decode().value();
    EXPECT_TRUE(next.labels.empty() && next.texts.titles[0].empty() &&
                next.series[0].legend.empty());
    EXPECT_FALSE(next.x_axis.scale);
}

// Storing must tell its own styles from a program's. A line colour that the styled graph set to 4
// is gone with the next graph, but the 12 written over it in the arena stays.
TEST_F(GraphCodec, TheStylesOfOneGraphDoNotReachTheNext) {
    const GraphRecord plain = graph_of_points(3, 2);
    const auto styles_of_plain_graph = [&] {
        store(plain);
        return std::string(&arena[series(1) + 0x43], 21);
    };
    const std::string at_first = styles_of_plain_graph();

    GraphRecord styled = plain;
    GraphSeries& second = styled.series[1];
    second.marker_symbol = second.marker_colour = second.bar_colour = 3;
    second.line_dash = second.line_colour = 4;
    store(styled);
    EXPECT_EQ(styles_of_plain_graph(), at_first);

    store(styled);
    arena[series(1) + 0x51] = 12;  // as a graph program would
    store(plain);
    EXPECT_EQ(byte(series(1) + 0x51), 12);
}

TEST_F(GraphCodec, LongSeriesAreChainedOrRefused) {
    // This is the largest count that a 16-bit total can hold. A chunk must fit one segment of
    // 65,536 bytes, so it takes at most 8,191 points, and index 8190 is the last that the first
    // chunk could hold.
    store(graph_of_points(65'535));
    EXPECT_LE(8 + 8 * word(follow(series(0) + 0x22) + 4), 65'536U);
    const std::vector<GraphPoint> points =
        out_decode_plot_file(*image.plot_file())->series.at(0).points;
    ASSERT_EQ(points.size(), 65'535U);
    EXPECT_EQ(points[8190].x, 8190);
    EXPECT_EQ(points.back().x, 65'534);

    EXPECT_FALSE(image.store(graph_of_points(65'536), {}));
    // Each series is within its own limit, but 200,000 points of 8 bytes need 1.6 million bytes,
    // more than a segment and offset can address.
    EXPECT_FALSE(image.store(graph_of_points(20'000, 10), {}));
}

TEST_F(GraphCodec, ThePlotFileHasItsBlocksInOrder) {
    store(sample_graph(), {.route = GraphRoute::plot_file});
    EXPECT_EQ(bytes(follow(main + 0x48), 13), "LASTPLOT.ZGX\0"s);
    const std::string file = image.plot_file().value();
    constexpr std::size_t AXES = 5 + 26 + 990 + 18 + 4 + 1 + 4 + 3 + 2;
    constexpr std::size_t SERIES = AXES + 234 + 4 * 468;
    // Each of the ten series has 118 bytes of header, 80 for ten points and 5 closing bytes; a
    // single '0' ends the file. With SERIES at 3,159 that makes 5,190 bytes.
    ASSERT_EQ(file.size(), SERIES + 10 * (118 + 80 + 5) + 1);
    EXPECT_EQ(file.substr(0, 7), "\5\4\3\6G\0G"s);
    EXPECT_EQ(file.substr(31 + 9, 5), "First");
    EXPECT_EQ(file.substr(AXES - 14, 14), "\x0A\0\0\0\4\0\0\0\0\x0A\0\0\0\0"s);
    EXPECT_EQ(file.substr(AXES + 234 + 468, 3), "two");
    EXPECT_EQ(file.substr(AXES + 234 + 3 * 468, 468), file.substr(AXES + 234, 468));
    EXPECT_EQ(file.substr(SERIES, 118), bytes(series(0), 118));
    EXPECT_EQ(file.substr(SERIES + 198, 11), "000\0\0Eleven"s);
    EXPECT_EQ(file.back(), '0');

    // The five bytes after the points of a series may announce further data. The decoder has to
    // step over it by the right length, or the second legend would be read from the wrong place.
    std::string annotated = file;
    annotated.replace(SERIES + 198, 5, "01" + std::string(620, '?') + "0\1????\2ab\0"s);
    EXPECT_EQ(out_decode_plot_file(annotated).value().series.at(1).legend, "Eleven char");
    for (std::size_t size = 0; size < file.size(); ++size) {
        ASSERT_FALSE(out_decode_plot_file(file.substr(0, size))) << size;
    }
}

TEST_F(GraphCodec, ADamagedRecordIsRefused) {
    // The offsets stay valid through the loop because the same graph is stored afresh before each
    // damage. A circle is a chunk whose next pointer leads to itself; without points its total
    // never grows, so counting points alone would not end the walk.
    const std::size_t chunk = follow(series(0) + 0x22);
    const struct {
        const char* what;
        std::size_t at;
        std::string bytes;
    } damages[] = {
        {"version", main + 1, "H"},
        {"eleven series", main + 0x7C, "\x0B"},
        {"a null title", main + 0x1A, "\0\0\0\0"s},
        {"axes beyond the arena", main + 0xA4, "\0\0\xFF\xFF"s},
        {"a total that the chain lacks", series(0) + 0x1E, "\x0B"},
        {"a chunk with too many points", chunk + 4, "\xFF\xFF"},
        {"a circle", chunk, bytes(series(0) + 0x22, 4)},
        {"a circle without points", chunk, bytes(series(0) + 0x22, 4) + "\0\0"s},
        {"an unknown class", series(0) + 0x1B, "\x4D"},
    };
    for (const auto& damage : damages) {
        store(sample_graph());
        damage.bytes.copy(&arena[damage.at], damage.bytes.size());
        EXPECT_FALSE(image.shared().decode()) << damage.what;
    }
    for (const char* address : {"", "100", "100:", "g:0", "100:0x", "ffff:0", "10000:0", "-1:0"}) {
        EXPECT_FALSE(SharedGraph::at(arena, address)) << address;
    }
}

TEST_F(GraphCodec, TheDefaultProfileHasItsPublishedBytes) {
    const std::string profile = out_default_profile();
    ASSERT_EQ(profile.size(), 440U);
    EXPECT_EQ(profile.substr(0, 20), "\5\5\3\3G\0\0\0\1\0\0\6\4\0\3\1\0\0\6\4"s);
    EXPECT_EQ(profile.substr(83, 17), "\0\2\1\0\0\6\4\0\xFF\0\0\0\0\0\0\xA0\x40"s);
    EXPECT_EQ(profile.substr(136, 13), "\1\3\0\6\4\2\2\0\2\3\0\0\x0A"s);
    EXPECT_EQ(profile.substr(149, 29),
              "\0\0\6\0\0\x0C\0\0\0\0\0\6\4\0\x0A\0\0\3\x0A\0\0\0\x0A\0\0\0\x0F\0\0"s);
    // The ten series records of 29 bytes start at 149, so the last is at 149 + 9 * 29 = 410 and
    // the closing '0' at 439.
    EXPECT_EQ(profile.substr(410),
              "\0\0\6\0\0\x0A\0\0\0\0\0\6\4\4\2\0\0\4\2\0\0\0\2\0\0\0\5\0\0"s + '0');
}

TEST_F(GraphCodec, AProfileFillsOnlyUnsetBytesAndOnlyWhenItIsWhole) {
    std::string profile = out_default_profile();
    profile[90] = 1;             // landscape
    profile[149 + 18] = 4;       // the bar colour of series 1, which the graph has set
    profile[149 + 29 + 22] = 9;  // the line colour of series 2, which it has not
    const std::size_t page = follow(main + 0x54);
    arena[page] = arena[page + 14] = 0;

    // A refused profile must leave the whole arena as it was, so it has to be checked to its last
    // byte before the first one is merged.
    const std::vector<char> before = arena;
    for (const std::string& bad : {profile.substr(0, 439), profile.substr(0, 439) + '\xFF',
                                   "\5\5\3\3H" + profile.substr(5)}) {
        EXPECT_FALSE(image.merge_profile(bad));
    }
    EXPECT_TRUE(arena == before);

    ASSERT_TRUE(image.merge_profile(profile));
    EXPECT_EQ(bytes(page, 2), "\1\xFF");
    EXPECT_EQ(real(page + 10), 100);
    EXPECT_EQ(bytes(page + 14, 4), "\0\xFF\xFF\xFF"s);
    EXPECT_EQ(bytes(follow(main + 0x1A) + 2, 4), "\0\0\6\4"s);
    EXPECT_EQ(bytes(follow(main + 0xA4) + 0x2E, 8), "\1\3\0\0\xFF\xFF\6\4"s);
    // The graph had set this bar colour to 1, so the profile's 4 is ignored; the line colour below
    // was unset and takes the 9.
    EXPECT_EQ(byte(series(0) + 0x4D), 1);
    EXPECT_EQ(byte(series(1) + 0x51), 9);
}

}  // namespace
}  // namespace zem
