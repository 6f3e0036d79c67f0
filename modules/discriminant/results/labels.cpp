/*
 * Collects the display names of groups and variables from the spec and the current data file, and
 * numbers the roots for titles and pick lists.
 */
#include "modules/discriminant/results/labels.hpp"

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::discriminant {

// Keeps the order of the indexes and repeats a name for a repeated index. The indexes are not
// checked, so they must lie within the variables.
std::vector<std::string> Labels::names(std::span<const int> indexes) const {
    std::vector<std::string> selected;
    for (const int index : indexes) {
        selected.push_back(variables[index]);
    }
    return selected;
}

Labels labels_of(const DiscrimSpec& spec) {
    // The grouping variable must be set before this call, since it is dereferenced unchecked.
    Labels labels{.groups = dsc_group_labels(dat_variable(*spec.grouping_variable), spec.codes)};
    for (const int number : spec.variables) {
        labels.variables.emplace_back(trim(dat_variable(number).name));
    }
    return labels;
}

std::vector<std::string> root_labels(int roots) {
    std::vector<std::string> labels;
    for (int root = 1; root <= roots; ++root) {
        labels.push_back("Root " + std::to_string(root));
    }
    return labels;
}

}  // namespace zem::discriminant
