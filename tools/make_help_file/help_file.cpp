/*
 * Lays out help text as records of fixed length. The text is first split into checked pages, then
 * each line is padded and appended, and a closing mark record ends the file. Any fault throws
 * before a byte is returned.
 */
#include "tools/make_help_file/help_file.hpp"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/code_page.hpp"

namespace zem {
namespace {

constexpr std::size_t LINE_LENGTH = 80;
constexpr std::size_t PAGE_LENGTH = 24;
constexpr std::size_t GENERAL_PAGES = 6;
constexpr std::size_t MODULE_PAGES = 9;
constexpr std::string_view PAGE_MARK = "HELP";

using Page = std::vector<std::string>;

std::vector<Page> pages_of(std::string_view text, std::size_t most_pages) {
    std::vector<Page> pages;
    std::istringstream lines{std::string(text)};
    int number = 0;
    // Holds `number` by reference, so a message names the line being read at that moment.
    const auto require = [&number](bool holds, const std::string& fault) {
        if (!holds) throw std::runtime_error("line " + std::to_string(number) + ": " + fault);
    };
    for (std::string utf8; std::getline(lines, utf8);) {
        ++number;
        const std::string line = from_utf8(utf8);
        require(to_utf8(line) == utf8 && line.find_first_of("\r\n") == std::string::npos,
                "a character that a help file cannot hold");
        require(line.size() <= LINE_LENGTH, "longer than 80 columns");
        // The first line opens a page even without the mark, so `pages.back()` below always
        // exists.
        if (pages.empty() || line.starts_with(PAGE_MARK)) pages.emplace_back();
        require(pages.size() <= most_pages, "more than " + std::to_string(most_pages) + " pages");
        if (pages.back().size() < PAGE_LENGTH) {
            pages.back().push_back(line);
        } else {
            // Empty lines beyond the 24th are dropped, so blank lines between full pages do no
            // harm.
            require(line.empty(), "the page is longer than 24 lines");
        }
    }
    return pages;
}

std::string record_of(std::string line) {
    line.resize(LINE_LENGTH, ' ');
    return line + "\r\n";
}

}  // namespace

std::string make_help_file(std::string_view text, HelpKind kind) {
    std::string bytes;
    for (Page& page : pages_of(text, kind == HelpKind::general ? GENERAL_PAGES : MODULE_PAGES)) {
        // Pads short pages with empty lines, so that page n, from 0, starts at byte n * 24 * 82:
        // page 2 at 3936.
        if (kind == HelpKind::general) page.resize(PAGE_LENGTH);
        for (const std::string& line : page)
            bytes += record_of(line);
    }
    return bytes + record_of(std::string(PAGE_MARK));
}

}  // namespace zem
