#pragma once

#include <string>
#include <string_view>

namespace zem {

/// The pager finds the pages of the general help by position, and those of a module by their
/// headings.
enum class HelpKind { general, module };

/// The help file for a UTF-8 text in which each page starts at a line that begins with "HELP":
/// code page 437, lines of 80 characters and CR LF, and a closing "HELP" line.
/// Throws `std::runtime_error`, with the line's number, for a text that the pager could not show.
std::string make_help_file(std::string_view text, HelpKind kind);

}  // namespace zem
