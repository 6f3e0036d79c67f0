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
    bool cut = false;  ///< the file has more than the plot has room for
    std::int64_t oversized_cases =
        0;                     ///< drawn cases with a value above 1E15, left out or replaced
    bool substituted = false;  ///< the mean stood in for such a value
};

/// The value of every copy of every case of the groups drawn, up to the capacity.
/// `drawn(std::optional<int> group)` tells whether a case of that group, or of none, belongs to
/// the graph; `value_of(const Observation&)` gives an optional `Value`, empty to pass over the
/// case. The cases with a value above 1E15 are counted among those drawn alone. Empty after a
/// break.
template <typename Value, typename Drawn, typename ValueOf>
std::optional<PlotValues<Value>> dsc_read_plot_values(ObservationReader reader, int capacity,
                                                      Drawn&& drawn, ValueOf&& value_of) {
    PlotValues<Value> plot;
    const PassEnd end = for_each_copy(
        [&](const Case& each) -> std::optional<Value> {
            const std::optional<Observation> seen = reader.read(each);
            if (!drawn(reader.last_group())) return std::nullopt;
            if (reader.last_was_oversized()) ++plot.oversized_cases;
            if (!seen) return std::nullopt;
            return value_of(*seen);
        },
        [&](const Value& value, std::int64_t) {
            plot.cut = std::ssize(plot.values) == capacity;
            if (!plot.cut) plot.values.push_back(value);
            return !plot.cut;
        });
    if (end == PassEnd::broken) return std::nullopt;
    plot.substituted = reader.substitutes();
    return plot;
}

}  // namespace zem::discriminant
