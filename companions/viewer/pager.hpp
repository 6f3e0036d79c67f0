#pragma once

#include <string_view>

#include "companions/viewer/document.hpp"

namespace zem::viewer {

/// Shows the document on the whole screen until Esc, or until the terminal has no more keys.
void page_through(const Document& document, std::string_view title);

}  // namespace zem::viewer
