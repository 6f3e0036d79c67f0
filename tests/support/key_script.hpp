#pragma once

#include <string_view>
#include <vector>

#include "platform/key.hpp"

namespace zem::test {

/// Keys written as text: characters stand for themselves, and a name in angle brackets for the key
/// of that name in `Key`, as in "v1<enter><f1><page_down><alt_f3><esc>". "<lt>" is "<".
std::vector<Key> parse_keys(std::string_view script);

}  // namespace zem::test
