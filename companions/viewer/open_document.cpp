/*
 * Tries a file as each kind of document in turn and returns the first that fits.
 */
#include "companions/viewer/open_document.hpp"

#include "companions/viewer/condition_document.hpp"
#include "companions/viewer/table_document.hpp"
#include "companions/viewer/text_document.hpp"

namespace zem::viewer {

std::unique_ptr<Document> open_document(std::string_view name) {
    auto data = DataFile::open(name);
    if (DataFile* const file = std::get_if<DataFile>(&data)) {
        return std::make_unique<TableDocument>(std::move(*file));
    }
    const auto selection = dat_read_selection_file(name, MAX_VARIABLES);
    if (const SelectionFile* const file = std::get_if<SelectionFile>(&selection)) {
        // ConditionDocument copies the strings it needs, so selection may end here.
        return std::make_unique<ConditionDocument>(*file);
    }
    // Last, since text takes any file that opens; tried earlier, it would hide the two other
    // kinds.
    if (auto file = platform::File::open(name)) {
        return std::make_unique<TextDocument>(std::move(*file));
    }
    return nullptr;
}

}  // namespace zem::viewer
