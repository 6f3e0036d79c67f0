/*
 * Cuts the bytes of a help file into pages of lines. Taking a line or a page advances the caller's
 * view, so repeated calls walk through a module's file page by page, while the general help jumps
 * to fixed offsets instead.
 */
#include "framework/console/help/help_file.hpp"

#include <algorithm>

namespace zem {
namespace {

constexpr std::size_t LINE_LENGTH = 80;
constexpr std::size_t LINE_BYTES = LINE_LENGTH + 2;
constexpr std::size_t PAGE_LINES = 24;
constexpr std::size_t GENERAL_PAGES = 6;
constexpr std::size_t MOST_MODULE_PAGES = 9;
static_assert((MOST_MODULE_PAGES * PAGE_LINES + 1) * LINE_BYTES <= HELP_FILE_LIMIT);

struct ScannedPage {
    HelpLines lines;
    bool complete = true;  ///< it did not run into the end of the file
};

bool con_is_line_end(char character) {
    return character == '\r' || character == '\n';
}

/// `rest` holds at least the bytes of a full line.
std::string take_line(std::string_view& rest) {
    const std::size_t end = rest.substr(0, LINE_LENGTH + 1).find_first_of("\r\n");
    std::string line(rest.substr(0, std::min(end, LINE_LENGTH)));
    rest.remove_prefix(line.size());
    if (end != std::string_view::npos) rest.remove_prefix(con_is_line_end(rest[1]) ? 2 : 1);
    return line;
}

ScannedPage take_page(std::string_view& rest) {
    ScannedPage page;
    while (page.lines.size() < PAGE_LINES) {
        // Fewer than 82 bytes left count as no line, which also keeps rest[1] in take_line within
        // bounds.
        page.complete = rest.size() >= LINE_BYTES;
        if (!page.complete || (!page.lines.empty() && rest.starts_with("HELP"))) break;
        page.lines.push_back(take_line(rest));
    }
    return page;
}

}  // namespace

std::vector<HelpLines> con_general_help_pages(std::string_view file) {
    std::vector<HelpLines> pages;
    for (std::size_t page = 0; page < GENERAL_PAGES; ++page) {
        // Index 2 starts at 2 * 24 * 82 = 3936. The offset is capped because substr throws beyond
        // the end, so a short file still gives six pages, some of them empty.
        std::string_view rest = file.substr(std::min(page * PAGE_LINES * LINE_BYTES, file.size()));
        pages.push_back(take_page(rest).lines);
    }
    return pages;
}

std::vector<HelpLines> con_module_help_pages(std::string_view file) {
    // The first page is kept even if the file ends within it, so the result is never empty.
    std::vector<HelpLines> pages{take_page(file).lines};
    while (pages.size() < MOST_MODULE_PAGES) {
        ScannedPage page = take_page(file);
        if (!page.complete) break;
        pages.push_back(std::move(page.lines));
    }
    return pages;
}

}  // namespace zem
