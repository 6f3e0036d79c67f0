/*
 * Keeps a complete graph record in an arena, at fixed places worked out when the program is built,
 * with the chunks of points behind them. The constructor marks the user's settings as open;
 * store() then writes one graph after another into the same blocks and carries those settings
 * over. After that merge_profile can fill what is still open, and plot_file, environment and
 * shared read the record as it stands at that moment, with whatever has been changed in the arena
 * since. The styles that a graph sets for itself are noted in own_styles_, so that the next
 * store() can take them back.
 */
#include "framework/output/graph/codec/record_image.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <initializer_list>

#include "framework/output/graph/codec/encode_blocks.hpp"
#include "framework/output/graph/codec/plot_file.hpp"
#include "framework/output/graph/codec/profile.hpp"
#include "platform/arena.hpp"

namespace zem {
namespace {

using namespace layout;

constexpr std::size_t paragraph_from(std::size_t address) {
    // Rounds up to a multiple of 16: 0x1138 becomes 0x1140, and 0x1140 stays.
    return (address + PARAGRAPH - 1) / PARAGRAPH * PARAGRAPH;
}

/// Where a block, or a row of like blocks, lies in the arena.
struct Home {
    std::size_t start;
    std::size_t size;
    std::size_t count = 1;

    // An index equal to the count gives the address just behind the row, which end() uses.
    constexpr std::size_t address(std::size_t index = 0) const { return start + index * size; }
    constexpr std::size_t end() const { return paragraph_from(address(count)); }
    Block in(Block arena, std::size_t index = 0) const {
        return arena.subspan(address(index), size);
    }
};

// Each home begins on the first paragraph behind the one before, so a changed size moves all that
// follow. The main block ends at 0x1138 and the titles start at 0x1140; only the later members of
// a row can have a pointer with an offset other than 0.
constexpr Home MAIN{0x1000, main_block::SIZE};
constexpr Home TITLES{MAIN.end(), title_line::SIZE, title_line::COUNT};
constexpr Home PAGE{TITLES.end(), page_block::SIZE};
constexpr Home AXES{PAGE.end(), axis_block::SIZE};
constexpr Home LABEL_TABLES{AXES.end(), label_table::SIZE, label_table::COUNT};
constexpr Home SERIES{LABEL_TABLES.end(), series_block::SIZE, MAX_GRAPH_SERIES};
constexpr Home LONG_TEXTS{SERIES.end(), main_block::LONG_TEXT_SIZE, main_block::TEXT_SLOTS};
constexpr Home SHORT_TEXTS{LONG_TEXTS.end(), main_block::SHORT_TEXT_SIZE, main_block::TEXT_SLOTS};
constexpr Home NAME{SHORT_TEXTS.end(), 22};
constexpr Home COLOURS{NAME.end(), 8};
// Just holds "ORIENTATION=portrait " or "ORIENTATION=landscape", 21 characters each, with the zero
// byte.
constexpr Home ORIENTATION_TEXT{COLOURS.end(), 22};
constexpr Home METAFILE_TEXT{ORIENTATION_TEXT.end(), 33};
constexpr Home SPARE_TEXTS{METAFILE_TEXT.end(), 23, 3};
constexpr std::array ENVIRONMENT_TEXTS{ORIENTATION_TEXT, METAFILE_TEXT, SPARE_TEXTS};
// Room for six pointers, of which link_blocks sets five; the sixth stays zero from the
// constructor.
constexpr Home ENVIRONMENT{SPARE_TEXTS.end(), 6 * POINTER_SIZE};
constexpr Home WORK_BUFFER{ENVIRONMENT.end(), 2048};
constexpr Home SAVE_AREA{WORK_BUFFER.end(), 95'000};
// The chunks have the rest of the arena, from here to its end.
constexpr std::size_t FIRST_CHUNK = SAVE_AREA.end();

constexpr std::uint8_t STATE_BUILT = 3;
constexpr std::uint8_t STATE_BUILT_FOR_OUTPUT = 25;
constexpr std::uint8_t STATE_FILED = 28;

/// First and last offset.
using Runs = std::initializer_list<std::pair<std::size_t, std::size_t>>;

// The bytes that outlive a graph, with both ends included. They cover the settings that the
// constructor marks as open and some that are written anew each time, such as the version.
const Runs MAIN_KEPT{{0x01, 0x01}, {0x16, 0x19}, {0x1E, 0x21}, {0x59, 0x59}};
const Runs AXES_KEPT{{0x00, 0x06}, {0x08, 0x0B}, {0x0E, 0x19}, {0x1C, 0x22}, {0x24, 0x27},
                     {0x2A, 0x30}, {0x32, 0x35}, {0x38, 0x3B}, {0xE7, 0xE9}};
// Leaves out 0x4B and 0x4F, the switches for markers and bars, so these start from 0 with each
// graph.
const Runs SERIES_KEPT{{0x34, 0x36}, {0x43, 0x4A}, {0x4C, 0x4E}, {0x50, 0x56}};

void keep_only(Block block, Runs kept) {
    for (std::size_t offset = 0; offset < block.size(); ++offset) {
        const auto holds = [&](const auto& run) {
            return run.first <= offset && offset <= run.second;
        };
        if (std::ranges::none_of(kept, holds)) block[offset] = 0;
    }
}

void unset(Block block, std::size_t offset, std::size_t count) {
    std::ranges::fill(block.subspan(offset, count), static_cast<char>(UNSET));
}

void set_bytes(Block block, std::size_t offset, std::initializer_list<std::uint8_t> values) {
    for (const std::uint8_t value : values)
        set_byte(block, offset++, value);
}

/// A pointer for each block of the home; returns the offset behind them.
std::size_t link(Block owner, std::size_t offset, const Home& home) {
    // Members of a row get consecutive pointers. The returned offset lets a caller add further
    // pointers behind them.
    for (std::size_t index = 0; index < home.count; ++index, offset += POINTER_SIZE) {
        set_pointer(owner, offset, home.address(index));
    }
    return offset;
}

}  // namespace

RecordImage::RecordImage(std::span<char> arena) : arena_(arena) {
    constexpr std::size_t GROUP = 4;
    assert(arena.size() == platform::ARENA_SIZE);
    // Clears only what lies before the work buffer; that buffer, the save area and the room for
    // chunks keep their contents.
    std::ranges::fill(arena_.first(WORK_BUFFER.start), 0);
    unset(MAIN.in(arena_), main_block::SETTINGS, GROUP);
    // Reaches from the start of the block to the first scale, and so covers all four axis entries.
    unset(AXES.in(arena_), 0, axis_block::Y_SCALE);
    unset(AXES.in(arena_), axis_block::SETTINGS, GROUP);
    for (std::size_t line = 0; line < TITLES.count; ++line) {
        unset(TITLES.in(arena_, line), title_line::SETTINGS, GROUP);
    }
    for (std::size_t slot = 0; slot < SERIES.count; ++slot) {
        unset(SERIES.in(arena_, slot), series_block::SETTINGS, GROUP);
        unset(SERIES.in(arena_, slot), series_block::STYLES, series_block::STYLES_SIZE);
    }
    out_encode_text(ORIENTATION_TEXT.in(arena_), "ORIENTATION=portrait ");
    out_encode_text(METAFILE_TEXT.in(arena_), "METAOUTPUT=meta0000.cgm");
}

bool RecordImage::store(const GraphRecord& graph, const GraphSetting& setting) {
    // The old graph's styles must go before store_series looks at the bytes, or they would pass
    // for settings of the user.
    take_back_styles();
    // Has to run before the pointers and values are written, as it zeroes nearly everything that
    // is not a setting.
    clear_unkept_bytes();
    link_blocks();
    store_setting(setting);
    store_texts(graph);
    out_encode_axes(AXES.in(arena_), graph);

    const GraphSeries unused{.series_class = SeriesClass::unused};
    // Chunks are handed out from the start again, over those of the previous graph.
    next_chunk_ = FIRST_CHUNK;
    // Fills every slot, because link_blocks gives the full number as the series count and each of
    // them needs a chain. Series of the graph beyond the last slot are dropped.
    for (std::size_t slot = 0; slot < SERIES.count; ++slot) {
        const GraphSeries& series = slot < graph.series.size() ? graph.series[slot] : unused;
        const Block block = SERIES.in(arena_, slot);
        // Three points give a total of 10, the last seven of them missing.
        const std::size_t total = std::max(series.points.size(), series_block::FEWEST_POINTS);
        store_series(block, series);
        // On failure the record is left half written: this slot has no complete chain, and the
        // slots after it have none at all.
        if (!store_points(block, series.points, total)) return false;
        set_word(block, series_block::CAPACITY, total);
        set_word(block, series_block::POINTS_SHOWN,
                 series.series_class == SeriesClass::unused ? 0 : total);
    }
    return true;
}

void RecordImage::store_series(Block block, const GraphSeries& series) {
    const Block styles = block.subspan(series_block::STYLES, series_block::STYLES_SIZE);
    // A copy of the style bytes, compared afterwards to find out which of them the graph has
    // changed.
    const std::string before(styles.begin(), styles.end());
    out_encode_series(block, series);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // Keeps the address of the byte with its new and its old value. The address points into
        // the arena, which therefore has to outlive this object's use of it.
        if (styles[i] != before[i]) own_styles_.push_back({&styles[i], styles[i], before[i]});
    }
}

/// A style that a graph program has changed since is its setting, and stays.
void RecordImage::take_back_styles() {
    for (const OwnStyle& style : own_styles_) {
        // If a graph put colour 12 over an open 0xFF, a byte that still holds 12 goes back to
        // 0xFF, while one that now holds 5 is left alone.
        if (*style.byte == style.given) *style.byte = style.displaced;
    }
    own_styles_.clear();
}

void RecordImage::clear_unkept_bytes() {
    keep_only(MAIN.in(arena_), MAIN_KEPT);
    keep_only(AXES.in(arena_), AXES_KEPT);
    for (std::size_t slot = 0; slot < SERIES.count; ++slot)
        keep_only(SERIES.in(arena_, slot), SERIES_KEPT);
}

void RecordImage::link_blocks() {
    const Block main = MAIN.in(arena_);
    link(main, main_block::TITLES, TITLES);
    link(main, main_block::NAME, NAME);
    link(main, main_block::COLOURS, COLOURS);
    link(main, main_block::PAGE, PAGE);
    link(main, main_block::SAVE_AREA, SAVE_AREA);
    link(main, main_block::ENVIRONMENT, ENVIRONMENT);
    link(main, main_block::WORK_BUFFER, WORK_BUFFER);
    link(main, main_block::AXES, AXES);
    link(main, main_block::LONG_TEXTS, LONG_TEXTS);
    link(main, main_block::SHORT_TEXTS, SHORT_TEXTS);
    link(main, main_block::SERIES, SERIES);
    // Four bytes wide, since 95,000 does not fit a word.
    store_field<std::uint32_t>(main, main_block::SAVE_AREA_SIZE, SAVE_AREA.size);
    set_word(main, main_block::WORK_BUFFER_SIZE, WORK_BUFFER.size);
    // All slots count, used or not; the unused ones are told apart by their class and by a shown
    // count of 0.
    set_byte(main, main_block::SERIES_COUNT, SERIES.count);

    const std::size_t fourth = link(AXES.in(arena_), axis_block::LABEL_TABLES, LABEL_TABLES);
    // The fourth pointer names the table of the first row once more.
    set_pointer(AXES.in(arena_), fourth, LABEL_TABLES.address(label_table::FIRST_ROW_TABLE));

    std::size_t entry = 0;
    for (const Home& texts : ENVIRONMENT_TEXTS)
        entry = link(ENVIRONMENT.in(arena_), entry, texts);
}

void RecordImage::store_setting(const GraphSetting& setting) {
    const Block main = MAIN.in(arena_);
    set_byte(main, main_block::VERSION, FORMAT_VERSION);
    set_bytes(main, main_block::RUNNER_MARKS, {UNSET, UNSET});
    set_byte(main, main_block::RUNNER_CODE, 4);
    set_bytes(main, main_block::RUNNER_CODES, {10, 0, 39, 82});
    set_bytes(main, main_block::RUNNER_ORDER, {0, 1, 2});
    set_byte(main, main_block::COLOUR_SCREEN, setting.colour_screen);
    set_word(main, main_block::DESTINATION, static_cast<std::size_t>(setting.destination));
    // The home has eight bytes, so there may be no more colours than that.
    std::ranges::copy(setting.screen_colours, COLOURS.in(arena_).begin());

    // This route ends early: the page and KEPT_FLAG keep what they hold.
    if (setting.route == GraphRoute::plot_file) {
        set_byte(main, main_block::STATE, STATE_FILED);
        out_encode_text(NAME.in(arena_), PLOT_FILE_NAME);
        return;
    }
    const bool on_screen = setting.destination == GraphDestination::screen;
    set_byte(main, main_block::STATE, on_screen ? STATE_BUILT : STATE_BUILT_FOR_OUTPUT);
    // clear_unkept_bytes spares this byte, so it needs clearing here.
    set_byte(main, main_block::KEPT_FLAG, 0);
    // Opens the orientation and the four reals of the page, so that a profile merged later
    // supplies them.
    unset(PAGE.in(arena_), 0, PAGE.size);
    out_encode_text(NAME.in(arena_), " ");
}

void RecordImage::store_texts(const GraphRecord& graph) {
    std::array<std::string_view, title_line::COUNT> lines;
    std::ranges::copy(graph.texts.titles, lines.begin());
    // The captions are set after the titles are copied in, and take the place of whatever stood in
    // these two lines.
    lines[title_line::X_CAPTION_LINE] = graph.texts.x_caption;
    lines[title_line::Y_CAPTION_LINE] = graph.texts.y_caption;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        out_encode_title_line(TITLES.in(arena_, line), lines[line]);
    }
    // The table before the two rows is written without labels, which empties its texts and marks
    // its positions as missing.
    out_encode_labels(LABEL_TABLES.in(arena_), {});
    out_encode_labels(LABEL_TABLES.in(arena_, label_table::FIRST_ROW_TABLE), graph.labels);
    out_encode_labels(LABEL_TABLES.in(arena_, label_table::SECOND_ROW_TABLE),
                      graph.second_row_labels);
}

bool RecordImage::store_points(Block series, std::span<const GraphPoint> points,
                               std::size_t total) {
    // A larger total would not fit the word that holds it.
    if (total > series_block::MOST_POINTS) return false;
    set_word(series, series_block::POINTS_TOTAL, total);
    // Its first four bytes are where the next link goes: at first the chain field of the series,
    // later the NEXT field of the chunk just written.
    Block pointer = series.subspan(series_block::CHAIN);
    for (std::size_t left = total; left > 0;) {
        // A total of 10,000 is split into chunks of 8,190 and 1,810 points.
        const std::size_t count = std::min(left, point_chunk::MOST_POINTS);
        const Home chunk{next_chunk_, point_chunk::POINTS + count * point_chunk::POINT_SIZE};
        // Tested before anything is written. The rounded end is compared because the next chunk
        // would start there.
        if (chunk.end() > arena_.size()) return false;
        // May be less than the size of the chunk, even 0; out_encode_chunk leaves the remainder as
        // missing points.
        const std::size_t given = std::min(count, points.size());
        out_encode_chunk(chunk.in(arena_), points.first(given));
        // The chunk is encoded with a null successor and only then linked, so the chain has a
        // proper end after each round.
        link(pointer, 0, chunk);

        pointer = chunk.in(arena_).subspan(point_chunk::NEXT);
        points = points.subspan(given);
        left -= count;
        next_chunk_ = chunk.end();
    }
    return true;
}

std::string RecordImage::address() const {
    std::array<char, 16> text{};
    // Segment and offset in hexadecimal without leading zeros; a main block at 0x1000 gives
    // "100:0".
    std::snprintf(text.data(), text.size(), "%zx:%zx", MAIN.start / PARAGRAPH,
                  MAIN.start % PARAGRAPH);
    return text.data();
}

SharedGraph RecordImage::shared() const {
    return SharedGraph::at(arena_, address()).value();
}

bool RecordImage::merge_profile(std::string_view profile) {
    // The targets are the fixed homes, not the pointers in the main block. Bytes that store() has
    // given a value other than 0xFF are no longer open and keep it.
    ProfileTargets targets{
        .main = MAIN.in(arena_), .page = PAGE.in(arena_), .axes = AXES.in(arena_)};
    for (std::size_t line = 0; line < TITLES.count; ++line)
        targets.titles[line] = TITLES.in(arena_, line);
    for (std::size_t slot = 0; slot < SERIES.count; ++slot)
        targets.series[slot] = SERIES.in(arena_, slot);
    return out_load_profile(profile, targets);
}

std::optional<std::string> RecordImage::plot_file() const {
    // Goes by the pointers in the arena instead of the homes, so the record is checked as it is
    // now; a broken pointer or chain gives no file.
    const std::optional<GraphBlocks> blocks = out_gather_blocks(view_of(arena_), MAIN.start);
    if (!blocks) return std::nullopt;
    return out_plot_file_bytes(*blocks);
}

void RecordImage::renew_series_chunks() {
    // Each chunk takes 8 + 15 * 8 = 128 bytes.
    constexpr std::size_t RENEWED_POINTS = 15;
    // The new chunks overwrite the old ones, so the points of the last stored graph are gone
    // afterwards.
    next_chunk_ = FIRST_CHUNK;
    for (std::size_t slot = 0; slot < SERIES.count; ++slot) {
        store_points(SERIES.in(arena_, slot), {}, RENEWED_POINTS);
        // store_points has set the total to 15, while the capacity becomes 0; the shown count and
        // the class stay as they were.
        set_word(SERIES.in(arena_, slot), series_block::CAPACITY, 0);
    }
}

std::vector<std::string> RecordImage::environment(std::string_view metafile_name) {
    const std::uint8_t orientation = byte_at(view_of(PAGE.in(arena_)), page_block::ORIENTATION);
    // With another value, such as an orientation that is still open, the text keeps its earlier
    // wording.
    if (orientation == page_block::PORTRAIT || orientation == page_block::LANDSCAPE) {
        out_encode_text(ORIENTATION_TEXT.in(arena_), orientation == page_block::PORTRAIT
                                                         ? "ORIENTATION=portrait"
                                                         : "ORIENTATION=landscape");
    }
    // Changes the text in the arena as well as the result. The field leaves 21 characters for the
    // name, and a longer one is cut.
    out_encode_text(METAFILE_TEXT.in(arena_), "METAOUTPUT=" + std::string(metafile_name));

    std::vector<std::string> entries;
    for (const Home& texts : ENVIRONMENT_TEXTS) {
        for (std::size_t index = 0; index < texts.count; ++index) {
            const std::string_view text =
                text_at(view_of(arena_), texts.address(index), texts.size);
            // The spare texts start out empty and are passed over until something is written into
            // them.
            if (!text.empty()) entries.emplace_back(text);
        }
    }
    return entries;
}

}  // namespace zem
