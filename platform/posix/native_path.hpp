#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem::platform {

/// The operating system's path for a file name. Each component is taken byte for byte when it
/// exists so, else in UTF-8, else as the entry that differs only in case. One that does not exist
/// stays in UTF-8. "name." also leads to "name", which is how a file without an extension is asked
/// for. The path of an existing file is therefore a name for that file too.
std::string native_path(std::string_view name);

/// In ascending order. `folder` is a native path: empty, or ending in "/".
std::vector<std::string> folder_entries(const std::string& folder);

/// Ignores case; "*" stands for any text and "?" for one character.
bool matches_pattern(std::string_view name, std::string_view pattern);

}  // namespace zem::platform
