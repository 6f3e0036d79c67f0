#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "modules/survival/life_table/data/case_values.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"
#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// What an analysis asks of its sample, and its words for a sample that falls short.
struct SampleRules {
    std::int64_t capacity;
    std::string_view too_many;
    std::int64_t fewest_complete;  ///< in every group
    std::string_view too_few_complete;
    CodeMatch code_match = CodeMatch::whole_part;
};

/// Group i holds the cases with `codes[i]`. Without codes all cases form one group.
struct Grouping {
    int variable = 0;
    std::span<const int> codes;
};

struct Sample {
    std::vector<Observation> observations;               ///< in the order of the file
    std::optional<std::int64_t> cases_before_weighting;  ///< empty without weights
};

/// The data pass of every analysis of raw data. A weighted case gives one observation for each
/// copy; a case without a valid time, censoring code or group code is passed over. Once the sample
/// is full, any further case is one too many. Empty after a refusal, which has been shown.
std::optional<Sample> sur_read_survival_times(const TimeSettings& times, const Grouping& grouping,
                                              const SampleRules& rules, const SetupFrame& frame);

}  // namespace zem::survival
