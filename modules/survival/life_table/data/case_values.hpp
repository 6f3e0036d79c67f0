#pragma once

#include <optional>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/survival/life_table/settings.hpp"

// What one case of the current data file means to a survival analysis.

namespace zem::survival {

/// The value of a variable; empty when it is missing or above 1E15 in size.
std::optional<double> read_value(const Case& c, int variable);

using zem::CodeMatch;

/// The value of a variable as a code, a value a few units of its last place from a whole number
/// taken as that number; empty when it is above 32000 in size.
std::optional<int> read_code(const Case& c, int variable, CodeMatch match);

enum class Ending { complete, censored };

/// Empty when the censoring variable holds neither of the two codes.
std::optional<Ending> read_ending(const Case& c, const TimeSettings& times, CodeMatch match);

/// The value of the time variable, or the days from the first date to the second; a year from 0 to
/// 99 is one of the 1900s, and a date part a few units of its last place from a whole number is
/// that number. Empty when a value is missing or a date has no day number. A negative time
/// is returned: it is the caller's to refuse.
std::optional<double> read_survival_time(const Case& c, const TimeSettings& times);

}  // namespace zem::survival
