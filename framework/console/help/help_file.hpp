#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A help file is lines of 80 characters, each with CR LF. A page has at most 24 of them, and a
/// line that begins with "HELP" starts the next.
namespace zem {

using HelpLines = std::vector<std::string>;

/// No page that is offered lies beyond this many bytes.
inline constexpr std::size_t HELP_FILE_LIMIT = 20'000;

/// The six pages of the general help, which start at fixed places.
std::vector<HelpLines> con_general_help_pages(std::string_view file);

/// The pages of a module's help that end before the file does: at most nine, and at least one.
std::vector<HelpLines> con_module_help_pages(std::string_view file);

}  // namespace zem
