#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "modules/survival/life_table/stats/hazard_model.hpp"
#include "modules/survival/life_table/stats/life_table.hpp"

namespace zem::survival {

/// Month, day and year of the beginning of observation, then those of its end.
inline constexpr std::size_t DATE_VARIABLE_COUNT = 6;

/// The values of the censoring variable that mark the two kinds of observation.
struct CensoringCodes {
    int complete = 0;
    int censored = 1;
};

/// Where every survival analysis finds the time of a case, and whether it is censored.
struct TimeSettings {
    std::vector<int> variables;  ///< none, one with the time, or six with two dates
    int censoring_variable = 0;  ///< 0 until one is chosen
    CensoringCodes codes;

    bool from_dates() const { return variables.size() == DATE_VARIABLE_COUNT; }
    bool has_times() const { return variables.size() == 1 || from_dates(); }
    bool complete() const { return has_times() && censoring_variable != 0; }

    void forget_variables() {
        variables.clear();
        censoring_variable = 0;
    }
};

enum class InputKind {
    raw,    ///< one case for each observation
    table,  ///< one case for each interval
};

struct TableVariables {
    int lower_limit;
    int withdrawn;
    int dying;
};

/// Which of the two the user has given; the other follows from the data.
enum class IntervalRule { count, width };

inline constexpr int DEFAULT_INTERVAL_COUNT = 12;
inline constexpr double DEFAULT_INTERVAL_WIDTH = 1;

struct LifeTableSettings {
    InputKind input = InputKind::raw;
    std::optional<TableVariables> table_variables;
    std::int64_t entering = 0;  ///< the first interval of a table; 0 until it is given
    IntervalRule interval_rule = IntervalRule::count;
    int interval_count = DEFAULT_INTERVAL_COUNT;
    double interval_width = DEFAULT_INTERVAL_WIDTH;
    EmptyIntervals empty_intervals = EmptyIntervals::half_a_death;
    HazardModel model = HazardModel::exponential;  ///< the one whose results are shown

    void forget_variables() { table_variables.reset(); }
};

}  // namespace zem::survival
