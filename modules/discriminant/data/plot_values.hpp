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
    return plot;
}

}  // namespace zem::discriminant
