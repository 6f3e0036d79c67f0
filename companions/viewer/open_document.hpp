#pragma once

#include <memory>
#include <string_view>

#include "companions/viewer/document.hpp"

namespace zem::viewer {

/// A data file as a table, a selection file as its condition, anything else as text.
/// Null when the file cannot be opened.
std::unique_ptr<Document> open_document(std::string_view name);

}  // namespace zem::viewer
