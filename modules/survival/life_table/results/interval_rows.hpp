#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/console/text/number_format.hpp"

namespace zem::survival {

/// Rates per day are small numbers: the usual width of a cell would leave them two or three digits.
inline constexpr int RATE_CELL_WIDTH = 10;

/// "Intno. 1" for the interval 0.
inline std::string interval_label(std::size_t interval) {
    return "Intno." + con_format_integer(static_cast<std::int64_t>(interval) + 1, 2);
}

/// The columns of a life table end at different intervals. Empty beyond the end of this one.
inline std::optional<double> value_at(const std::vector<double>& column, std::size_t interval) {
    return interval < column.size() ? std::optional(column[interval]) : std::nullopt;
}

template <typename Row, typename Value>
std::optional<double> value_at(const std::vector<Row>& rows, std::size_t interval,
                               Value Row::*member) {
    if (interval >= rows.size()) return std::nullopt;
    return rows[interval].*member;
}

}  // namespace zem::survival
