#pragma once

#include <cstddef>
#include <span>

namespace zem::platform {

inline constexpr std::size_t ARENA_SIZE = std::size_t{1} << 20;

/// The megabyte that linear addresses and segment:offset pairs point into. It is made on first
/// use and shared with the programs started afterwards. Empty when it cannot be had.
std::span<char> arena();

/// The arena of the program that started this one. Empty when there is none.
std::span<char> inherited_arena();

}  // namespace zem::platform
