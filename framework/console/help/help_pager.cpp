/*
 * Shows help pages and lets the user move among them. For each visit con_help_pager reads a help
 * file and turns it into a HelpBook, which holds the pages together with their prompt and keys,
 * and browse draws from that book until Enter or Esc. Enter goes round the outer loop, which reads
 * a file anew and begins at that book's first page.
 */
#include "framework/console/help/help_pager.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/help/help_file.hpp"
#include "framework/console/session/child_programs.hpp"
#include "framework/console/session/module.hpp"
#include "platform/files.hpp"

namespace zem {
namespace {

// The first page and the positions in page_keys are indexes into pages, so pages must not be empty
// and must be at least as many as the keys.
struct HelpBook {
    std::vector<HelpLines> pages;
    std::string prompt;
    std::vector<Key> page_keys;  ///< each leads straight to its page
    int first_page = 0;
};

std::optional<std::string> read_help_file(std::string_view code) {
    const std::optional<std::string> path = platform::find_help_file(std::string(code) + ".HLP");
    if (!path) return std::nullopt;
    const std::optional<platform::File> file = platform::File::open(*path);
    if (!file) return std::nullopt;
    std::string bytes(HELP_FILE_LIMIT, '\0');
    // Cuts the buffer to the bytes that were read, so that its zero filling does not pass for
    // text.
    bytes.resize(file->read_at(0, bytes));
    return bytes;
}

HelpBook general_help(std::string_view file) {
    return {.pages = con_general_help_pages(file),
            .prompt =
                " ZEM/HELP: F1,2,...6;  <PgUp>; <PgDn>;  <cr>-pgm/help;  F8-DOS;  "
                "<esc>-return   ",
            .page_keys = {Key::f1, Key::f2, Key::f3, Key::f4, Key::f5, Key::f6}};
}

HelpBook module_help(std::string_view file, int page_word) {
    HelpBook book{.pages = con_module_help_pages(file),
                  .prompt = " " + std::string(con_module_code()) +
                            "/HELP:  Type page number, <PgUp>, <PgDn>, <cr>-zem/help, F8-DOS, "
                            "<esc>-exit "};
    const int count = static_cast<int>(book.pages.size());
    // The page word counts from 1: with four pages, 3 gives index 2 and 9 gives index 3. A
    // negative word gives the first page and, below, no number keys.
    book.first_page = std::clamp(page_word, 1, count) - 1;
    for (int page = 0; page_word > 0 && page < count; ++page) {
        book.page_keys.push_back(key_of(static_cast<char>('1' + page)));
    }
    return book;
}

void draw_page(const HelpLines& lines, std::string_view prompt) {
    con_clear_to_bottom(1);
    int row = 1;
    for (const std::string& line : lines)
        con_put_text(row++, 1, line);
    con_put_text(con_row_from_bottom(0), 1, prompt, Colour::prompt);
}

/// Until Enter or Esc, which is the result.
Key browse(const HelpBook& book) {
    const int last_page = static_cast<int>(book.pages.size()) - 1;
    for (int page = book.first_page;;) {
        // Drawn again after each key that stays in the loop, which also brings the page back after
        // a DOS command.
        draw_page(book.pages[page], book.prompt);
        const Key key = con_read_key();
        if (key == Key::esc || key == Key::enter) return key;
        if (key == Key::page_up) page = std::max(page - 1, 0);
        if (key == Key::page_down) page = std::min(page + 1, last_page);
        if (key == Key::f8) con_type_dos_command();
        const auto chosen = std::ranges::find(book.page_keys, key);
        if (chosen != book.page_keys.end()) {
            page = static_cast<int>(chosen - book.page_keys.begin());
        }
    }
}

}  // namespace

void con_help_pager(int page_word) {
    const Window screen = con_save_full_screen();
    // A positive word alternates between the module's help and the general help. Zero stays with
    // the general help, and a negative word shows the module's help once and the general help from
    // then on.
    for (bool general = page_word == 0;; general = !general || page_word <= 0) {
        const std::optional<std::string> file = read_help_file(general ? "ZEM" : con_module_code());
        if (!file) {
            con_show_message_line(" Help file not found     ");
            return;
        }
        if (browse(general ? general_help(*file) : module_help(*file, page_word)) == Key::esc) {
            return;
        }
        if (page_word == 0) con_show_message(Message::no_program_selected);
    }
}

}  // namespace zem
