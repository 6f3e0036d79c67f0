/*
 * Replays terminal output onto a grid of characters, so that a test can read what the screen would
 * show. Bytes enter through feed, which has interpret take one character or escape sequence at a
 * time; sequences with parameters go on to control, and printable glyphs to put. The handlers may
 * push the cursor out of range, and feed clamps it after each step. A sequence cut off at the end
 * of a chunk waits in pending_ for the next call.
 */
#include "tests/support/screen_model.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/utf8.hpp"

namespace zem::test {
namespace {

constexpr std::string_view LEAVE_FULL_SCREEN = "\x1B[?1049l";

}  // namespace

ScreenModel::ScreenModel(int rows, int columns)
    : rows_(rows, std::u32string(columns, U' ')), columns_(columns), bottom_(rows - 1) {}

void ScreenModel::feed(std::string_view bytes) {
    pending_ += bytes;
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const std::size_t used = interpret(rest);
        if (used == 0) break;
        rest.remove_prefix(used);
        row_ = std::clamp(row_, 0, static_cast<int>(rows_.size()) - 1);
        // The column may equal columns_: the last column is then filled and the wrap is still due.
        column_ = std::clamp(column_, 0, columns_);
    }
    // rest points into pending_, so the tail is copied out before pending_ is overwritten.
    pending_ = std::string(rest);
}

std::string ScreenModel::text() const {
    std::string text;
    for (const std::u32string& row : rows_) {
        // In a blank row the search gives npos, and npos + 1 wraps to 0, so only the line end is
        // written.
        for (const char32_t glyph : row.substr(0, row.find_last_not_of(U' ') + 1)) {
            text += encode_utf8(glyph);
        }
        text += '\n';
    }
    return text;
}

std::size_t ScreenModel::interpret(std::string_view bytes) {
    const Utf8Character character = decode_utf8(bytes);
    if (character.cut_short) return 0;
    switch (character.glyph) {
        case U'\x1B':
            return interpret_escape(bytes);
        case U'\r':
            column_ = 0;
            break;
        case U'\b':
            --column_;
            break;
        case U'\t':
            // Goes to the next multiple of 8: column 3 gives 8, and column 8 gives 16.
            column_ = (column_ / 8 + 1) * 8;
            break;
        case U'\n':
            if (row_ == bottom_) {
                scroll_up(top_, 1);
            } else {
                ++row_;
            }
            break;
        default:
            if (character.glyph >= U' ') put(character.glyph);
    }
    return character.length;
}

std::size_t ScreenModel::interpret_escape(std::string_view bytes) {
    if (bytes.size() < 2) return 0;
    if (bytes[1] == '(') return bytes.size() < 3 ? 0 : 3;
    // On the top row of the scrolling region ++row_ undoes the decrement and the region moves down
    // instead; elsewhere the cursor just goes up a row.
    if (bytes[1] == 'M' && row_-- == top_) scroll_up(++row_, -1);
    if (bytes[1] != '[') return 2;

    const std::size_t end = bytes.find_first_not_of("0123456789;? ", 2);
    if (end == std::string_view::npos) return 0;
    // There is no second grid to return to, so leaving full-screen mode homes the cursor and
    // blanks all rows.
    if (bytes.starts_with(LEAVE_FULL_SCREEN)) {
        control('H', 1, 1);
        control('J', 0, 0);
    }
    int first = 0;
    int second = 0;
    // For ESC [ 2 ; 5 H the text "2;5" is scanned, and control sets row 1 and column 4, counted
    // from 0. Numbers that are left out stay 0, and so do those after a '?', which stops the scan.
    std::sscanf(std::string(bytes.substr(2, end - 2)).c_str(), "%d;%d", &first, &second);
    control(bytes[end], first, second);
    return end + 1;
}

void ScreenModel::control(char function, int first, int second) {
    // A count left out or given as 0 means 1. K and J test first itself, since 0 is a case of its
    // own there.
    const int count = std::max(first, 1);
    std::u32string& row = rows_[row_];
    switch (function) {
        case 'H':
            row_ = count - 1;
            column_ = second - 1;
            break;
        case 'd':
            row_ = count - 1;
            break;
        case 'G':
            column_ = count - 1;
            break;
        case 'A':
            row_ -= count;
            break;
        case 'B':
            row_ += count;
            break;
        case 'C':
            column_ += count;
            break;
        case 'D':
            column_ -= count;
            break;
        case 'X':
            erase_in_row(column_, count);
            break;
        case 'K':
            erase_in_row(first == 0 ? column_ : 0, first == 1 ? column_ + 1 : columns_);
            break;
        case 'J':
            erase_in_row(column_, columns_);
            std::fill(rows_.begin() + (first == 0 ? row_ + 1 : 0), rows_.end(),
                      std::u32string(columns_, U' '));
            break;
        case 'P':
            row.erase(column_, count).resize(columns_, U' ');
            break;
        case '@':
            row.insert(column_, count, U' ').resize(columns_);
            break;
        case 'b':
            for (int i = 0; i < count; ++i)
                put(last_glyph_);
            break;
        case 'r':
            top_ = count - 1;
            bottom_ = std::clamp(second, count, static_cast<int>(rows_.size())) - 1;
            break;
        case 'S':
            scroll_up(top_, count);
            break;
        case 'T':
            scroll_up(top_, -count);
            break;
        case 'M':
            scroll_up(row_, count);
            break;
        case 'L':
            scroll_up(row_, -count);
            break;
        default:
            break;
    }
}

void ScreenModel::erase_in_row(int from, int count) {
    std::fill_n(rows_[row_].begin() + from, std::min(count, columns_ - from), U' ');
}

void ScreenModel::put(char32_t glyph) {
    // The wrap waits for the next glyph, so a carriage return after a full row still acts on that
    // row.
    if (column_ == columns_) {
        column_ = 0;
        row_ = std::min(row_ + 1, static_cast<int>(rows_.size()) - 1);
    }
    rows_[row_][column_++] = last_glyph_ = glyph;
}

void ScreenModel::scroll_up(int from_row, int count) {
    // The copy keeps source rows intact while their places are overwritten. With from_row 2,
    // bottom_ 5 and count 1, rows 2 to 4 take rows 3 to 5 and row 5 is blanked; with count -1, row
    // 2 is blanked.
    const std::vector<std::u32string> before = rows_;
    for (int row = from_row; row <= bottom_; ++row) {
        const int source = row + count;
        const bool inside = source >= from_row && source <= bottom_;
        rows_.at(row) = inside ? before.at(source) : std::u32string(columns_, U' ');
    }
}

}  // namespace zem::test
