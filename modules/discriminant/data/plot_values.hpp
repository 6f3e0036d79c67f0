#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/discriminant/data/observations.hpp"

namespace zem::discriminant {

template <typename Value>
struct PlotValues {
    std::vector<Value> values;
    bool cut = false;                  ///< the file has more than the plot has room for
    std::int64_t oversized_cases = 0;  ///< cases with a value above 1E15, left out or replaced
    bool substituted = false;          ///< the mean stood in for such a value
};

/// The value of every copy of every case, up to the capacity. `value_of(const Observation&)` gives
/// an optional `Value`, empty to pass over the case. Empty after a break.
template <typename Value, typename ValueOf>
std::optional<PlotValues<Value>> dsc_read_plot_values(ObservationReader reader, int capacity,
                                                      ValueOf&& value_of) {
    PlotValues<Value> plot;
    const PassEnd end = for_each_copy(
        [&](const Case& each) -> std::optional<Value> {
            const std::optional<Observation> seen = reader.read(each);
            if (!seen) return std::nullopt;
            return value_of(*seen);
        },
        [&](const Value& value, std::int64_t) {
            plot.cut = std::ssize(plot.values) == capacity;
            if (!plot.cut) plot.values.push_back(value);
            return !plot.cut;
        });
    if (end == PassEnd::broken) return std::nullopt;
    plot.oversized_cases = reader.oversized_cases();
    plot.substituted = reader.substitutes();
    return plot;
}

}  // namespace zem::discriminant
