/*
 * Takes file names apart, checks and completes them, and lists directories by pattern. Nearly all
 * of it rests on `dat_bare_name_start`, which separates the directory, and on
 * `dat_extension_position`, which looks for a point only behind that place. A listing passes what
 * the platform finds through the same check as typed names, so that a listed name can be typed
 * back and accepted.
 */
#include "framework/data/files/file_names.hpp"

#include <algorithm>
#include <utility>

#include "framework/console/text/text.hpp"
#include "platform/files.hpp"

namespace zem {
namespace {

constexpr std::string_view DEFAULT_EXTENSION = ".ZEM";
// With the four characters of the extension such a name reaches 38, within `FILE_NAME_LENGTH`.
constexpr std::size_t LONGEST_NAME_TO_COMPLETE = 34;
constexpr std::size_t DRIVE_COLON = 1;
constexpr std::size_t MAX_ENTRIES = 666;  // of 12 bytes in a work block of 8,000

/// The last point of the last component, or the first of a run of points there.
std::optional<std::size_t> dat_extension_position(std::string_view name) {
    const std::size_t start = dat_bare_name_start(name);
    std::size_t point = name.rfind('.');
    // A point in a directory is no extension: in "a.b/c" the point is at 1 and the name starts at
    // 4.
    if (point == std::string_view::npos || point < start) return std::nullopt;
    while (point > start && name[point - 1] == '.')
        --point;
    return point;
}

/// A blank inside a name is an ordinary character of it.
bool dat_validate_file_name(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '~' || c == '\0' || (c == ':' && i != DRIVE_COLON)) return false;
    }
    // At least one character from 'A' upwards is required, so an empty name and "123" are refused.
    // Compared as unsigned, bytes above 127 count as well.
    return std::ranges::any_of(name, [](unsigned char c) { return c >= 'A'; });
}

bool dat_is_drive_letter(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string pattern_of(std::string_view path) {
    if (path.find_first_of("*?") != std::string_view::npos) return std::string(path);
    const auto point = dat_extension_position(path);
    std::string pattern(path.substr(0, dat_bare_name_start(path)));
    pattern += '*';
    pattern += point ? path.substr(*point) : ".*";
    return pattern;
}

}  // namespace

std::size_t dat_bare_name_start(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string dat_in_directory(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // A colon is a separator too: "C:" and "x" give "C:x", not "C:/x".
    if (!path.empty() && dat_bare_name_start(path) != path.size()) path += '/';
    return path += name;
}

std::string con_file_extension(std::string_view name) {
    name = trim_end(name);
    const auto point = dat_extension_position(name);
    return point ? con_to_upper(name.substr(*point + 1)) : std::string();
}

std::string dat_replace_extension(std::string_view name, std::string_view extension) {
    name = trim_end(name);
    // A run of points goes with the old extension: "a..b" with "lst" gives "a.lst".
    std::string result(name.substr(0, dat_extension_position(name).value_or(name.size())));
    result += '.';
    result += extension;
    return result;
}

std::optional<std::string> dat_complete_file_name(std::string_view name) {
    name = trim(name);
    if (!dat_validate_file_name(name)) return std::nullopt;
    // An extension is kept whole: "out.listing" is no other file than itself.
    if (dat_extension_position(name)) return std::string(name);
    std::string completed(name);
    // A longer name is still valid and is returned without an extension.
    if (name.size() <= LONGEST_NAME_TO_COMPLETE) completed += DEFAULT_EXTENSION;
    return completed;
}

DirectoryListing dat_list_directory(std::string_view path) {
    const std::string pattern = pattern_of(trim(path));
    const bool has_drive = pattern.size() > DRIVE_COLON && pattern[DRIVE_COLON] == ':';
    if (has_drive && !dat_is_drive_letter(con_to_upper(pattern.front()))) {
        return {.failure = DirectoryListing::Failure::bad_drive};
    }

    DirectoryListing listing;
    for (std::string& name : platform::find_files(pattern)) {
        // Without a point of its own the name would be completed to that of another file.
        if (name.find('.') == std::string::npos) name += '.';
        // `front` has a character to look at, because a name without a point has just been given
        // one.
        if (name.front() == '.' || !dat_validate_file_name(name)) continue;
        // Tested before adding, so exactly 666 names are no failure; one more acceptable name is.
        // The names gathered so far are still sorted and returned.
        if (listing.names.size() == MAX_ENTRIES) {
            listing.failure = DirectoryListing::Failure::too_many_files;
            break;
        }
        listing.names.push_back(std::move(name));
    }
    std::ranges::sort(listing.names);
    return listing;
}

}  // namespace zem
