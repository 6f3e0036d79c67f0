#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

inline constexpr int FILE_NAME_LENGTH = 40;

/// Where the last component of a path starts.
std::size_t dat_bare_name_start(std::string_view path);

/// A name in a directory as it was typed: "/" joins them, unless the directory ends in a separator.
/// An empty directory leaves the name as it is.
std::string dat_in_directory(std::string_view directory, std::string_view name);

/// Of the last component, without its point, in capitals.
std::string con_file_extension(std::string_view name);

/// The name with another extension, given without its point.
std::string dat_replace_extension(std::string_view name, std::string_view extension);

/// The name checked, with ".ZEM" added where it has no extension. Empty when it is invalid.
std::optional<std::string> dat_complete_file_name(std::string_view name);

struct DirectoryListing {
    enum class Failure { bad_drive, too_many_files };

    std::vector<std::string> names;  ///< sorted
    std::optional<Failure> failure;
};

/// The files of a pattern, or those with the extension of a plain name. A name that could not be
/// opened as typed, such as one with a blank, is not listed.
DirectoryListing dat_list_directory(std::string_view path);

}  // namespace zem
