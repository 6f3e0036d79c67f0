#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/anova/data/cell_reader.hpp"
#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// One cell of the design, or all of them.
struct Group {
    std::optional<int> cell;
    std::string name;

    bool holds(const CellCase& c) const { return !cell || c.cell == *cell; }
};

enum class GroupList { cells, cells_and_all };

/// The groups with their counts; "All Groups" comes first. Empty after Esc, and after a group
/// without cases has been refused.
std::optional<Group> mnv_select_group(const Analysis& analysis, GroupList list);

/// A dependent variable or a covariate. Empty after Esc.
std::optional<int> select_variable(const Analysis& analysis,
                                   std::string_view title = "SELECT VARIABLE");

std::int64_t case_count(const Analysis& analysis, const Group& group);

/// The cases of the data pass once more, until `visit` returns false. False after a break, or when
/// the file cannot be read, which the user has then been told.
[[nodiscard]] bool read_cases_again(const Analysis& analysis,
                                    const std::function<bool(const CellCase&)>& visit);

/// What `take` makes of the group's cases, once for each copy, up to a number of them.
template <typename Take>
auto collect_cases(const Analysis& analysis, const Group& group, std::size_t most, Take take) {
    std::vector<decltype(take(CellCase{}))> taken;
    const bool read = read_cases_again(analysis, [&](const CellCase& c) {
        if (group.holds(c)) {
            const auto copies = std::min(static_cast<std::size_t>(c.copies), most - taken.size());
            taken.insert(taken.end(), copies, take(c));
        }
        return taken.size() < most;
    });
    return read ? std::optional(std::move(taken)) : std::nullopt;
}

/// The group's name, which says so when only its first cases are taken.
std::string group_title(const Analysis& analysis, const Group& group, std::int64_t most);

/// No more values of a group enter a frequency table, a stem-and-leaf plot or a scatterplot.
inline constexpr int MAX_DESCRIBED_CASES = 10000;

/// Tells the user and the listing when the group has more.
void note_cases_left_out(const Analysis& analysis, const Group& group);

}  // namespace zem::anova
