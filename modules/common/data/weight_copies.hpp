#pragma once

#include <cstdint>

#include "framework/console/keys/break_check.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/weight.hpp"

namespace zem {

/// No sum of copies over a data file can overflow with this cap on one case.
inline constexpr std::int64_t MAX_WEIGHT_COPIES = std::int64_t{1} << 31;

/// How many observations a case stands for: one below a weight of 2, else the weight rounded up.
inline std::int64_t weight_copies(const Case& c) {
    if (c.weight >= static_cast<double>(MAX_WEIGHT_COPIES)) return MAX_WEIGHT_COPIES;
    return static_cast<std::int64_t>(dat_copies_of_weight(c.weight));
}

/// A data pass for those who store or write every copy; sums take `weight_copies` in one step.
/// `read(const Case&)` gives an optional observation, empty to pass over the case with all its
/// copies. `keep(observation, copy)`, with copies counted from 0, returns false to stop.
template <typename Read, typename Keep>
[[nodiscard]] PassEnd for_each_copy(Read&& read, Keep&& keep, const PassOptions& options = {}) {
    bool broken = false;
    const PassEnd end = dat_for_each_case(
        [&](const Case& c) {
            const auto observation = read(c);
            const std::int64_t copies = observation ? weight_copies(c) : 0;
            for (std::int64_t copy = 0; copy < copies; ++copy) {
                broken = copy > 0 && con_check_break();
                if (broken || !keep(*observation, copy)) return false;
            }
            return true;
        },
        options);
    return broken ? PassEnd::broken : end;
}

}  // namespace zem
