/*
 * Gives the byte offsets, sizes and codes of each block in a graph record, and the small functions
 * that read and write fields at those offsets. The encoders, the arena reader, the plot file and
 * the profile all rely on these numbers, so a changed offset affects the record in memory and both
 * file formats together. Reading takes a string view and writing takes a Block; view_of leads from
 * the second to the first. Pointers are turned into linear addresses and back here, so other code
 * can reckon with plain arena offsets.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/data/files/bytes.hpp"

/// The blocks of the graph record, as the graph programs know them. A pointer is an offset word
/// and a segment word; a real is single precision.
namespace zem::layout {

using Block = std::span<char>;

inline constexpr std::size_t POINTER_SIZE = 4;
// The unit of the segment word: one step in the segment moves an address by 16 bytes.
inline constexpr std::size_t PARAGRAPH = 16;

/// A setting that nobody has made. Four of them are the missing real.
inline constexpr std::uint8_t UNSET = 0xFF;

inline constexpr std::uint8_t FORMAT_VERSION = 'G';

namespace main_block {
inline constexpr std::size_t SIZE = 312;
inline constexpr std::size_t VERSION = 0x01;
inline constexpr std::size_t SETTINGS = 0x16;
// Eleven pointers of four bytes, one for each title line, ending where RUNNER_MARKS begins: 0x1A +
// 44 = 0x46.
inline constexpr std::size_t TITLES = 0x1A;
inline constexpr std::size_t RUNNER_MARKS = 0x46;
inline constexpr std::size_t NAME = 0x48;
inline constexpr std::size_t COLOURS = 0x50;
inline constexpr std::size_t PAGE = 0x54;
inline constexpr std::size_t KEPT_FLAG = 0x59;
inline constexpr std::size_t STATE = 0x5C;
inline constexpr std::size_t ERROR_WORD = 0x5E;
inline constexpr std::size_t COLOUR_SCREEN = 0x61;
inline constexpr std::size_t SAVE_AREA = 0x62;
inline constexpr std::size_t SAVE_AREA_SIZE = 0x66;
inline constexpr std::size_t DESTINATION = 0x6A;
inline constexpr std::size_t ENVIRONMENT = 0x70;
// The plot file takes four bytes from here: the counts of series, long texts and short texts, and
// a spare one.
inline constexpr std::size_t SERIES_COUNT = 0x7C;
inline constexpr std::size_t RUNNER_CODE = 0x81;
inline constexpr std::size_t MORE_SETTINGS = 0x82;
inline constexpr std::size_t RUNNER_CODES = 0x86;
inline constexpr std::size_t RUNNER_ORDER = 0x90;
inline constexpr std::size_t WORK_BUFFER = 0x94;
inline constexpr std::size_t WORK_BUFFER_SIZE = 0x98;
inline constexpr std::size_t FILED_BYTE = 0x9C;
inline constexpr std::size_t ITEM_COUNT = 0x9E;
inline constexpr std::size_t AXES = 0xA4;
inline constexpr std::size_t LONG_TEXTS = 0xA8;
inline constexpr std::size_t SHORT_TEXTS = 0xD8;
// The pointers to the series run to the end of the block; the 48 bytes left have room for twelve.
inline constexpr std::size_t SERIES = 0x108;

inline constexpr std::size_t TEXT_SLOTS = 12;
inline constexpr std::size_t LONG_TEXT_SIZE = 62;
inline constexpr std::size_t SHORT_TEXT_SIZE = 46;
inline constexpr std::size_t ITEM_SIZE = 20;
}  // namespace main_block

namespace title_line {
inline constexpr std::size_t SIZE = 90;
inline constexpr std::size_t SETTINGS = 2;
// Three bytes that end where the text begins; the text then fills the rest of the line, 9 + 81 =
// 90.
inline constexpr std::size_t SHOWN = 6;
inline constexpr std::size_t TEXT = 9;
inline constexpr std::size_t TEXT_SIZE = 81;

inline constexpr std::size_t COUNT = 11;
// The captions of the axes are title lines too, so a title at index 5 or 7 is replaced by them.
inline constexpr std::size_t X_CAPTION_LINE = 5;
inline constexpr std::size_t Y_CAPTION_LINE = 7;
}  // namespace title_line

namespace page_block {
inline constexpr std::size_t SIZE = 18;
inline constexpr std::size_t ORIENTATION = 0;
inline constexpr std::size_t REALS = 2;

inline constexpr std::uint8_t PORTRAIT = 0;
inline constexpr std::uint8_t LANDSCAPE = 1;
}  // namespace page_block

namespace axis_block {
inline constexpr std::size_t SIZE = 234;
// Four entries of 14 bytes follow one another: Y, X, opposite Y and opposite X. They end at 0x04 +
// 56 = 0x3C, where the four scales begin in the same order.
inline constexpr std::size_t Y_ENTRY = 0x04;
inline constexpr std::size_t X_ENTRY = 0x12;
inline constexpr std::size_t Y_SCALE = 0x3C;
inline constexpr std::size_t X_SCALE = 0x4A;
// Holds four pointers, although there are only three tables; RecordImage points the last at a
// table that is already linked.
inline constexpr std::size_t LABEL_TABLES = 0xAC;
inline constexpr std::size_t SETTINGS = 0xE6;
// The last of the four bytes that begin at SETTINGS, and the last of the block.
inline constexpr std::size_t KIND = 0xE9;

/// From an entry or a scale to that of the opposite side.
inline constexpr std::size_t OPPOSITE = 28;
}  // namespace axis_block

namespace axis_entry {
inline constexpr std::size_t SIZE = 14;
inline constexpr std::size_t SHOWN = 3;
inline constexpr std::size_t LABEL_FORMAT = 8;
inline constexpr std::size_t DECIMALS = 9;
inline constexpr std::size_t LAST_SETTING = 12;

inline constexpr std::size_t MIRRORED_BYTES = 4;  ///< from the label format on
inline constexpr std::uint8_t WITH_NUMBERS = 1;
// Has the same value as AUTOMATIC, but belongs to the SHOWN byte, while AUTOMATIC is for the label
// format and the decimals.
inline constexpr std::uint8_t WITH_LABELS = 2;
inline constexpr std::uint8_t AUTOMATIC = 2;
inline constexpr std::uint8_t WHOLE_NUMBERS = 0;
}  // namespace axis_entry

namespace axis_scale {
inline constexpr std::size_t SIZE = 14;
inline constexpr std::size_t MODE = 1;
inline constexpr std::size_t MINIMUM = 2;
inline constexpr std::size_t MAXIMUM = 6;
// The third real ends the scale: 10 + 4 = 14.
inline constexpr std::size_t STEP = 10;

inline constexpr std::uint8_t FROM_DATA = 0;
inline constexpr std::uint8_t GIVEN = 2;
}  // namespace axis_scale

namespace label_table {
inline constexpr std::size_t SIZE = 468;
inline constexpr std::size_t TEXT_SIZE = 9;
// The texts take 36 times 9 bytes, which is 324 or 0x144; the 144 bytes behind them hold 36 reals,
// one position for each text.
inline constexpr std::size_t VALUES = 0x144;

inline constexpr std::size_t COUNT = 3;
inline constexpr std::size_t FIRST_ROW_TABLE = 1;
inline constexpr std::size_t SECOND_ROW_TABLE = 2;
}  // namespace label_table

namespace series_block {
inline constexpr std::size_t SIZE = 118;
inline constexpr std::size_t LEGEND = 0x00;
inline constexpr std::size_t SECOND_LEGEND = 0x0B;
inline constexpr std::size_t LEGEND_SETTINGS = 0x16;
inline constexpr std::size_t CLASS = 0x1B;
inline constexpr std::size_t POINTS_SHOWN = 0x1C;
// Counts the padding of missing points as well, and must agree with the sum of the USED words in
// the chain.
inline constexpr std::size_t POINTS_TOTAL = 0x1E;
inline constexpr std::size_t CAPACITY = 0x20;
inline constexpr std::size_t CHAIN = 0x22;
inline constexpr std::size_t SETTINGS = 0x34;
// The 21 style bytes run to 0x57 and so include the marker, bar and line fields up to
// FORMER_BAR_COLOUR, but not FILLED or BAR_WIDTH. RecordImage watches just this range for styles
// that a graph has set.
inline constexpr std::size_t STYLES = 0x43;
inline constexpr std::size_t MARKER_SYMBOL = 0x48;
inline constexpr std::size_t MARKER_COLOUR = 0x49;
inline constexpr std::size_t MARKERS_ON = 0x4B;
inline constexpr std::size_t BAR_STYLE = 0x4C;
inline constexpr std::size_t BAR_COLOUR = 0x4D;
inline constexpr std::size_t BARS_ON = 0x4F;
inline constexpr std::size_t LINE_DASH = 0x50;
inline constexpr std::size_t LINE_COLOUR = 0x51;
inline constexpr std::size_t FORMER_BAR_COLOUR = 0x55;
inline constexpr std::size_t FILLED = 0x59;
inline constexpr std::size_t BAR_WIDTH = 0x5E;

/// The bar styles: bars that fill the class below their x, and bars centred on it.
inline constexpr std::uint8_t CLASS_BARS = 2;
inline constexpr std::uint8_t CATEGORY_BARS = 6;

inline constexpr std::size_t LEGEND_SIZE = 11;
inline constexpr std::size_t STYLES_SIZE = 21;
// Shorter series, unused ones included, are padded to this many points.
inline constexpr std::size_t FEWEST_POINTS = 10;
// The largest count that the word at POINTS_TOTAL can hold.
inline constexpr std::size_t MOST_POINTS = 0xFFFF;
}  // namespace series_block

namespace point_chunk {
inline constexpr std::size_t NEXT = 0;
inline constexpr std::size_t USED = 4;
inline constexpr std::size_t CAPACITY = 6;
inline constexpr std::size_t POINTS = 8;

inline constexpr std::size_t POINT_SIZE = 8;
// With its head such a chunk takes 8 + 8190 * 8 = 65,528 bytes, less than the 65,536 that an
// offset word can reach.
inline constexpr std::size_t MOST_POINTS = 8190;  ///< a chunk stays inside one segment
}  // namespace point_chunk

inline std::string_view view_of(Block block) {
    return {block.data(), block.size()};
}

inline std::uint8_t byte_at(std::string_view block, std::size_t offset) {
    return load_field<std::uint8_t>(block, offset);
}

inline std::uint16_t word_at(std::string_view block, std::size_t offset) {
    return load_field<std::uint16_t>(block, offset);
}

inline void set_byte(Block block, std::size_t offset, std::uint8_t value) {
    store_field<std::uint8_t>(block, offset, value);
}

inline void set_word(Block block, std::size_t offset, std::size_t value) {
    // Larger values lose their upper bits, so 65,537 would be stored as 1; the caller has to keep
    // to the range.
    store_field<std::uint16_t>(block, offset, static_cast<std::uint16_t>(value));
}

/// The linear address that a pointer holds; 0 for the null pointer.
inline std::size_t pointer_at(std::string_view block, std::size_t offset) {
    // Different pairs can name one address: 0100:0038 and 0103:0008 both give 0x1038.
    return word_at(block, offset) + PARAGRAPH * word_at(block, offset + 2);
}

inline void set_pointer(Block block, std::size_t offset, std::size_t address) {
    // Stores the form with the smallest offset: 0x1138 becomes offset 8 and segment 0x113. The
    // segment has to fit a word, so addresses must stay below 0x100000.
    set_word(block, offset, address % PARAGRAPH);
    set_word(block, offset + 2, address / PARAGRAPH);
}

/// Up to the zero byte, or the whole field without one.
inline std::string_view text_at(std::string_view block, std::size_t offset, std::size_t size) {
    // substr throws when the offset lies beyond the block, and shortens a field that runs over its
    // end.
    const std::string_view field = block.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

}  // namespace zem::layout
