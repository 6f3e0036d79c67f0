/*
 * Finds the line bounds in one pass over the file, then reads a line's bytes again whenever it is
 * asked for. Both passes count columns with column_after, so the widest line found agrees with the
 * text shown.
 */
#include "companions/viewer/text_document.hpp"

#include <algorithm>

#include "platform/terminal.hpp"

namespace zem::viewer {
namespace {

constexpr int SHIFT_STEP = 20;
constexpr int TAB_WIDTH = 8;
constexpr std::size_t READ_SIZE = 65536;

/// In bytes. A longer line goes on in the next.
constexpr std::int64_t LONGEST_LINE = 1024;

int column_after(int column, char byte) {
    if (byte == '\r' || byte == '\n' || byte == '\f') return column;
    // A tab goes to the next multiple of 8: from column 3 to 8, from 8 to 16.
    return byte == '\t' ? (column / TAB_WIDTH + 1) * TAB_WIDTH : column + 1;
}

}  // namespace

TextDocument::TextDocument(platform::File file) : file_(std::move(file)) {
    const std::int64_t size = file_.size();
    std::string buffer(READ_SIZE, '\0');
    std::int64_t position = 0;
    int column = 0;
    while (position < size) {
        const std::size_t count = file_.read_at(position, buffer);
        // Ends the scan if the file gives fewer bytes than its size promised.
        if (count == 0) break;
        for (const char byte : std::string_view(buffer).substr(0, count)) {
            ++position;
            column = column_after(column, byte);
            widest_ = std::max(widest_, column);
            if (byte == '\n' || position - bounds_.back() == LONGEST_LINE) {
                bounds_.push_back(position);
                column = 0;
            }
        }
    }
    // Closes a last line without a newline. A file that ends in one gets no empty line after it.
    if (position > bounds_.back()) bounds_.push_back(position);
}

std::string TextDocument::line(std::int64_t index, int shift) const {
    const auto start = bounds_.begin() + index;
    std::string bytes(static_cast<std::size_t>(start[1] - start[0]), '\0');
    bytes.resize(file_.read_at(*start, bytes));

    std::string text;
    for (const char byte : bytes) {
        const int column = column_after(static_cast<int>(text.size()), byte);
        text.resize(static_cast<std::size_t>(column), byte == '\t' ? ' ' : byte);
    }
    return text.erase(0, static_cast<std::size_t>(shift * SHIFT_STEP));
}

int TextDocument::last_shift() const {
    // Rounds up: 130 columns on a screen of 80 leave 50, which takes 3 steps of 20.
    return (std::max(widest_ - platform::SCREEN_COLUMNS, 0) + SHIFT_STEP - 1) / SHIFT_STEP;
}

}  // namespace zem::viewer
