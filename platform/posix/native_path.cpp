/*
 * Turns code page 437 file names into paths of the operating system and matches names against
 * patterns. A name is resolved from left to right, each component in the folder that the earlier
 * ones led to. Nothing is kept between calls, so the answer follows what the folders hold at that
 * moment.
 */
#include "platform/posix/native_path.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/code_page.hpp"

namespace zem::platform {
namespace {

// The two lists pair up by position, so they must stay equally long: "Ç" at 26 gives "ç" at 26.
char folded(char character) {
    constexpr std::string_view CAPITALS = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇÜÉÄÅÆÖÑ"_cp;
    constexpr std::string_view SMALL = U"abcdefghijklmnopqrstuvwxyzçüéäåæöñ"_cp;
    const std::size_t index = CAPITALS.find(character);
    return index == std::string_view::npos ? character : SMALL[index];
}

bool exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::string native_component(const std::string& folder, const std::string& component) {
    if (component.empty() || exists(folder + component)) return component;
    std::string converted = to_utf8(component);
    if (exists(folder + converted)) return converted;
    for (const std::string& entry : folder_entries(folder)) {
        const std::string name = from_utf8(entry);
        // The entry must convert back unchanged, or a "?" in the name could stand for a character
        // outside the code page.
        if (std::ranges::equal(name, component, {}, folded, folded) && to_utf8(name) == entry) {
            return entry;
        }
    }
    // "NAME." is how a user asks for a file without an extension.
    if (component.size() > 1 && component.find('.') == component.size() - 1) {
        std::string bare = native_component(folder, component.substr(0, component.size() - 1));
        if (exists(folder + bare)) return bare;
    }
    if (component.size() > 1 && component.find('.') == component.size() - 1) {
        std::string bare = native_component(folder, component.substr(0, component.size() - 1));
        if (exists(folder + bare)) return bare;
    }
    return converted;
}

}  // namespace

std::string native_path(std::string_view name) {
    // A system call would stop at a zero byte, so the rest of the name is dropped first.
    name = name.substr(0, name.find('\0'));
    std::string path;
    while (true) {
        const std::size_t separator = name.find_first_of("/\\");
        // An empty component adds nothing, so "/a" starts with "/" and stays absolute.
        path += native_component(path, std::string(name.substr(0, separator)));
        if (separator == std::string_view::npos) return path;
        path += '/';
        name.remove_prefix(separator + 1);
    }
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> entries;
    // The added "." makes an empty folder the working folder.
    if (DIR* const directory = opendir((folder + '.').c_str())) {
        while (const dirent* entry = readdir(directory))
            entries.emplace_back(entry->d_name);
        closedir(directory);
    }
    std::ranges::sort(entries);
    return entries;
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    // Only the latest star ever needs to take more characters.
    std::size_t after_star = std::string_view::npos;
    std::size_t star_end = 0;
    std::size_t p = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            after_star = ++p;
            star_end = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++p;
            ++n;
        } else if (after_star != std::string_view::npos) {
            // The star takes one more character and the rest starts over. For "abab" and "*ab",
            // the match at 0 ends too early; the star then takes "a", then "ab", and the second
            // "ab" fits.
            p = after_star;
            n = ++star_end;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

}  // namespace zem::platform
