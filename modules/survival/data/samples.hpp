#pragma once

#include <optional>

#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/settings.hpp"

namespace zem::survival {

/// The grouping variable and the codes of the analysis chosen; none unless it compares groups.
Grouping grouping_of(const Settings& settings);

/// The data passes, each below its set-up screen. Empty after a refusal, which has been shown.
std::optional<Sample> sur_read_product_limit_data(const Settings& settings);
std::optional<Sample> sur_read_two_samples(const Settings& settings);
std::optional<Sample> sur_read_several_groups(const Settings& settings);

}  // namespace zem::survival
