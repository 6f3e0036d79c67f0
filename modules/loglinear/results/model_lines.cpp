/*
 * Breaks the class codes of a model into comma-separated lines for the screen and the listing.
 */
#include "modules/loglinear/results/model_lines.hpp"

namespace zem::loglinear {

std::vector<std::string> class_code_lines(const Model& model, int width) {
    if (model.empty()) return {"Constant"};
    std::vector<std::string> lines(1);
    for (const std::string& code : llm_class_codes(model)) {
        const std::string entry = code + ',';
        // The comma counts towards the width: at 8, "AB,BC," has no room for "CD,". The empty
        // check keeps an overlong entry from leaving a blank line before it.
        if (!lines.back().empty() && std::ssize(lines.back()) + std::ssize(entry) > width) {
            lines.emplace_back();
        }
        lines.back() += entry;
    }
    lines.back().pop_back();
    return lines;
}

}  // namespace zem::loglinear
