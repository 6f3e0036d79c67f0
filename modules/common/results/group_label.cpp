/*
 * Labels groups by the text value of their code and falls back on a label made of the group number
 * and the code.
 */
#include "modules/common/results/group_label.hpp"

#include "framework/console/text/text.hpp"

namespace zem {

std::optional<std::string> code_text_value(const Variable& variable, double code) {
    std::optional<std::string> text = dat_lookup_text_value(variable, code);
    // A text of blanks counts as none, so that callers use their own fallback instead of showing
    // an empty label.
    if (text && trim(*text).empty()) return std::nullopt;
    return text;
}

std::string dsc_group_label(const Variable& variable, int group_number, int code) {
    if (auto text = code_text_value(variable, code)) return *text;
    return "G_" + std::to_string(group_number) + ":" + std::to_string(code);
}

std::vector<std::string> dsc_group_labels(const Variable& variable, std::span<const int> codes) {
    std::vector<std::string> labels;
    // Counts every code, also those with a text value, so the number in a fallback label is the
    // position in the list.
    int group_number = 0;
    for (const int code : codes)
        labels.push_back(dsc_group_label(variable, ++group_number, code));
    return labels;
}

}  // namespace zem
