/*
 * Splits the parsed condition into ready-made lines once, in the constructor; later calls only
 * look one up by index.
 */
#include "companions/viewer/condition_document.hpp"

namespace zem::viewer {

ConditionDocument::ConditionDocument(const SelectionFile& file) : header_(file.header) {
    if (!file.condition) {
        lines_.emplace_back("The condition in this file is damaged.");
        return;
    }
    lines_.emplace_back(file.condition->include ? "INCLUDE if:" : "exclude IF:");
    const std::string& text = file.condition->text;
    // A length that is an exact multiple of CONDITION_LINE_LENGTH adds no blank line; an empty
    // text adds none.
    for (std::size_t start = 0; start < text.size(); start += CONDITION_LINE_LENGTH) {
        lines_.push_back("  " + text.substr(start, CONDITION_LINE_LENGTH));
    }
}

std::string ConditionDocument::line(std::int64_t index, int) const {
    return lines_.at(static_cast<std::size_t>(index));
}

}  // namespace zem::viewer
