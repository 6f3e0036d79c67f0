/*
 * Builds a default graph profile and merges a profile into the blocks of a record. A profile is a
 * plain sequence of settings without offsets or names, so out_default_profile and out_load_profile
 * must list them in the same order and number. In the record 0xFF marks what is still open, and
 * only such bytes are filled, apart from the page orientation. A value that is itself 0xFF leaves
 * its setting open.
 */
#include "framework/output/graph/codec/profile.hpp"

#include <initializer_list>

namespace zem {
namespace {

using namespace layout;
using namespace std::string_view_literals;

constexpr std::string_view SIGNATURE = "\x05\x05\x03\x03G";
constexpr std::size_t GROUP = 4;  ///< most settings come in fours
constexpr std::size_t AXIS_ENTRIES = 4;

// What comes before the series: signature 5, main settings 8, titles 11 * 7 = 77, page 18, axis
// settings 4, entries 4 * 8 = 32, axis settings 4 and the series count 1, together 149.
constexpr std::size_t FIRST_SERIES = 149;
// 29 bytes: legend settings, series settings and styles.
constexpr std::size_t SERIES_SIZE = 2 * GROUP + series_block::STYLES_SIZE;
constexpr std::size_t TERMINATOR = FIRST_SERIES + MAX_GRAPH_SERIES * SERIES_SIZE;

void append(std::string& bytes, std::initializer_list<int> values) {
    for (const int value : values)
        bytes += static_cast<char>(value);
}

// The slot must be below MAX_GRAPH_SERIES. Slot 2 gets colour 5, symbol 2 and bar style 5, and the
// colours of slots 3 and 5, which are 15 and 13, as its two further ones. The last 21 bytes are
// the styles, in the order of the series block.
void append_default_series(std::string& bytes, std::size_t slot) {
    constexpr std::array<int, MAX_GRAPH_SERIES> COLOURS{10, 12, 5, 15, 1, 13, 14, 11, 7, 2};
    const int colour = COLOURS[slot];
    const int symbol = static_cast<int>(slot % 5);
    const int bar_style = static_cast<int>((slot + 3) % 8);
    append(bytes, {0, 0, 6, 0});
    append(bytes, {0, COLOURS[(slot + 1) % COLOURS.size()], 0, 0});
    append(bytes, {0, 0, 0, 6, 4});
    append(bytes, {symbol, colour, 0, 0});
    append(bytes, {bar_style, colour, 0, 0});
    append(bytes, {0, colour, 0, 0});
    append(bytes, {0, COLOURS[(slot + 3) % COLOURS.size()], 0, 0});
}

/// Walks through a profile that is known to be long enough.
class Merger {
public:
    explicit Merger(std::string_view bytes) : rest_(bytes) {}

    void merge(Block block, std::size_t offset, std::size_t count = 1) {
        for (char& target : block.subspan(offset, count)) {
            // The value is taken even when the target is already set, since otherwise all later
            // settings would be read from the wrong place.
            const char value = take(1).front();
            if (static_cast<std::uint8_t>(target) == UNSET) target = value;
        }
    }

    /// The orientation is always the profile's, and a real is taken whole or not at all.
    void merge_page(Block page) {
        const std::string_view settings = take(page_block::SIZE);
        page[page_block::ORIENTATION] = settings[page_block::ORIENTATION];
        for (std::size_t at = page_block::REALS; at < page_block::SIZE; at += sizeof(float)) {
            // One byte of a real may well be 0xFF in a proper number, so only four of them
            // together count as missing.
            if (view_of(page).substr(at, sizeof(float)) == "\xFF\xFF\xFF\xFF"sv) {
                settings.copy(&page[at], sizeof(float), at);
            }
        }
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace

std::string out_default_profile() {
    std::string bytes(SIGNATURE);
    append(bytes, {0, 0, 0, 1, 0, 0, 6, 4});
    // The second byte of each title line, in the order of the eleven lines.
    for (const int side : {3, 3, 3, 3, 3, 1, 1, 0, 0, 2, 2})
        append(bytes, {0, side, 1, 0, 0, 6, 4});
    append(bytes, {page_block::PORTRAIT, UNSET});
    for (const float value : {0.0F, 5.0F, 100.0F, 100.0F})
        append_field<float>(bytes, value);
    append(bytes, {0, 0, 0, 0});
    for (std::size_t entry = 0; entry < AXIS_ENTRIES; ++entry)
        append(bytes, {1, 3, 0, 6, 4, 2, 2, 0});
    append(bytes, {2, 3, 0, 0, MAX_GRAPH_SERIES});
    for (std::size_t slot = 0; slot < MAX_GRAPH_SERIES; ++slot)
        append_default_series(bytes, slot);
    return bytes + '0';
}

std::uint8_t out_default_series_style(std::size_t slot, std::size_t offset) {
    std::string settings;
    append_default_series(settings, slot);
    // Passes over the eight bytes before the styles. For slot 0 and MARKER_COLOUR that is 8 + 0x49
    // - 0x43 = 14, where the colour 10 stands. The offset must lie within the 21 style bytes.
    return byte_at(settings, 2 * GROUP + offset - series_block::STYLES);
}

bool out_load_profile(std::string_view profile, const ProfileTargets& record) {
    // Everything is tested before the first byte is merged. A profile that reaches its terminator
    // is long enough for all that follows, which is why Merger has no checks of its own.
    if (!profile.starts_with(SIGNATURE) || profile.size() <= TERMINATOR ||
        byte_at(profile, TERMINATOR) == UNSET) {
        return false;
    }
    Merger merger(profile.substr(SIGNATURE.size()));
    merger.merge(record.main, main_block::SETTINGS, GROUP);
    merger.merge(record.main, main_block::MORE_SETTINGS, GROUP);
    for (const Block line : record.titles) {
        merger.merge(line, 0, title_line::SETTINGS);
        merger.merge(line, title_line::SHOWN);
        // The settings at 2 to 5 come after the SHOWN byte at 6, as in the default profile.
        merger.merge(line, title_line::SETTINGS, GROUP);
    }
    merger.merge_page(record.page);
    merger.merge(record.axes, 0, GROUP);
    for (std::size_t entry = 0; entry < AXIS_ENTRIES; ++entry) {
        // Eight of the 14 bytes of an entry have a setting; the others, such as SHOWN and the
        // label format, are not in the profile. The entries are Y, X and their opposites.
        for (const std::size_t setting : {0, 1, 2, 6, 7, 10, 11, 12}) {
            merger.merge(record.axes, axis_block::Y_ENTRY + entry * axis_entry::SIZE + setting);
        }
    }
    merger.merge(record.axes, axis_block::SETTINGS, GROUP);
    merger.merge(record.main, main_block::SERIES_COUNT);
    for (const Block series : record.series) {
        merger.merge(series, series_block::LEGEND_SETTINGS, GROUP);
        merger.merge(series, series_block::SETTINGS, GROUP);
        merger.merge(series, series_block::STYLES, series_block::STYLES_SIZE);
    }
    return true;
}

}  // namespace zem
