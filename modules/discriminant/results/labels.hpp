#pragma once

#include <span>
#include <string>
#include <vector>

#include "modules/discriminant/settings.hpp"

namespace zem::discriminant {

/// What the tables call the groups and the independent variables.
struct Labels {
    std::vector<std::string> groups;
    std::vector<std::string> variables;

    /// The names of the variables at those indexes.
    std::vector<std::string> names(std::span<const int> indexes) const;
};

Labels labels_of(const DiscrimSpec& spec);

/// "Root 1", "Root 2", ...
std::vector<std::string> root_labels(int roots);

}  // namespace zem::discriminant
