/*
 * Lets the user pick a file for an input field and returns its path, or nothing on Esc or when
 * there is no file to offer. The text already in the field serves as the search pattern if it has
 * at least two characters; otherwise the default pattern in the work directory does. The names
 * found are first reduced to those whose whole path fits the field, then shown in a grid, where
 * Enter takes a file and Space views it and comes back to the grid.
 */
#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/child_programs.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/data/menus/list_cursor.hpp"

namespace zem {
namespace {

constexpr int NAME_WIDTH = 12;
constexpr int NAMES_PER_ROW = 6;
constexpr int MOST_ROWS = 23;
constexpr char SHORTENED_MARK = '~';  // never part of a valid name
constexpr const char* DEFAULT_PATTERN = "*.zem";

// The note's window is held in a local, so it lasts until the directory has been read and is gone
// before the picker opens its own.
DirectoryListing list_files(std::string_view pattern) {
    const Window note = con_open_window({1, 1, 32, 3}, FrameStyle::single_line);
    con_show_wait_note(2, 2);
    return dat_list_directory(pattern);
}

void report_no_files(std::optional<DirectoryListing::Failure> failure) {
    con_beep();
    if (failure == DirectoryListing::Failure::too_many_files) {
        con_show_message(Message::out_of_work_space);
    } else if (failure == DirectoryListing::Failure::bad_drive) {
        con_show_message_line(" Wrong disk specification or invalid path");
    } else {
        con_show_message_line(" No specified files or invalid path ");
    }
}

// Places the window against the bottom of the screen, with two lines added for the frame. Thirteen
// names need (13 - 1) / 6 + 1 = 3 rows, so the height is 5, and on 25 lines the window starts at
// row 21.
Rect window_for(int name_count) {
    const int height = std::min(MOST_ROWS, (name_count - 1) / NAMES_PER_ROW + 1) + 2;
    return {con_screen_lines() + 1 - height, 1, SCREEN_COLUMNS, height};
}

void draw_legends(int top_row, std::string_view pattern) {
    if (!pattern.empty()) {
        const std::string title = " " + std::string(pattern) + " ";
        const int column = (SCREEN_COLUMNS - static_cast<int>(title.size())) / 2 + 1;
        con_put_text(top_row, column, title, Colour::prompt);
    }
    con_put_text(con_row_from_bottom(0), 3, " <cr>-load ", Colour::prompt);
    con_put_text(con_row_from_bottom(0), 58, " <space>-review/edit ", Colour::prompt);
}

/// A name too long for its column is cut, with a mark at its end.
std::vector<std::string> shown_names(const std::vector<std::string>& names) {
    // The result keeps the order and length of names, because choose_file uses one index for both.
    // A name of 15 characters shows its first 11 and the mark.
    std::vector<std::string> shown;
    for (const std::string& name : names) {
        shown.push_back(std::ssize(name) <= NAME_WIDTH
                            ? name
                            : name.substr(0, NAME_WIDTH - 1) + SHORTENED_MARK);
    }
    return shown;
}

std::optional<std::string> choose_file(std::string_view pattern,
                                       const std::vector<std::string>& names, int capacity) {
    const std::vector<std::string> shown = shown_names(names);
    const Rect rect = window_for(static_cast<int>(names.size()));
    const Rect inside{rect.row + 1, rect.column + 1, rect.width - 2, rect.height - 2};
    const std::string directory(pattern.substr(0, dat_bare_name_start(pattern)));
    const Window window = con_open_window(rect, FrameStyle::single_line);
    draw_legends(rect.row, pattern);
    for (int current = 0;;) {
        const Key key = dat_show_pick_columns(inside, shown, NAME_WIDTH, current);
        // The path is built from the full name, not from the shortened one on the screen, and gets
        // back the directory part of the pattern.
        const std::string path = directory + names[current];
        if (key == Key::esc) return std::nullopt;
        if (key == Key::space) con_view_file(path);
        // Space ends up here too after viewing, so the grid returns with the same current name.
        if (key != Key::enter) continue;
        if (std::ssize(path) <= capacity) return path;
        con_beep();
    }
}

}  // namespace

std::optional<std::string> con_pick_file(std::string_view field_text, int capacity) {
    const KeptCursor cursor;
    con_park_cursor();
    // Cleared before the directory is read, so that an earlier request to stop is not still set
    // while the picker runs.
    con_user_stop_flag() = false;
    const std::string_view typed = trim(field_text);
    const std::string pattern =
        typed.size() >= 2 ? std::string(typed)
                          : dat_in_directory(con_session().work_directory, DEFAULT_PATTERN);
    DirectoryListing listing = list_files(pattern);
    // Only names that the field can take are offered.
    const std::size_t folder = dat_bare_name_start(pattern);
    // The directory part counts too: with 3 characters of it and a capacity of 12, a name may have
    // up to 9.
    std::erase_if(listing.names, [&](const std::string& name) {
        return std::ssize(name) + static_cast<std::ptrdiff_t>(folder) > capacity;
    });
    std::optional<std::string> chosen;
    // The list may also be empty because no name fits the field; without a failure code,
    // report_no_files then shows its general message.
    if (listing.failure || listing.names.empty()) {
        report_no_files(listing.failure);
    } else {
        chosen = choose_file(pattern, listing.names, capacity);
    }
    return chosen;
}

}  // namespace zem
