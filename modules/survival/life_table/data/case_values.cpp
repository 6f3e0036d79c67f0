/*
 * Turns the raw values of one case into what the survival passes need: a plain value, a code, an
 * ending or a time in days. read_survival_time() either takes one variable or goes through
 * read_date() twice and subtracts the day numbers. An empty result means the case cannot supply
 * the item, and it is passed up unchanged.
 */
#include "modules/survival/life_table/data/case_values.hpp"

#include <cmath>
#include <span>

#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/value_limits.hpp"
#include "framework/data/math/calendar.hpp"

namespace zem::survival {
namespace {

constexpr double LARGEST_CODE = 32000;
constexpr int ASSUMED_CENTURY = 1900;

/// A month, day or year that is out of all range counts as 0.
int date_part(double value) {
    // The range is tested before the cast, since casting a double beyond the range of int is
    // undefined. NaN fails both comparisons and gives 0; so does exactly 32000.
    return value > 0 && value < LARGEST_CODE ? static_cast<int>(value) : 0;
}

/// A two-digit year, 0 to 99, is one of the 1900s.
int full_year(double year) {
    // 85 becomes 1985 and 0 becomes 1900, while 100 stays 100 and a negative year becomes 0.
    return year >= 0 && year < 100 ? ASSUMED_CENTURY + date_part(year) : date_part(year);
}

/// The day number of the date in three variables: month, day and year.
std::optional<int> read_date(const Case& c, std::span<const int, 3> variables) {
    const std::optional<double> month = read_value(c, variables[0]);
    const std::optional<double> day = read_value(c, variables[1]);
    const std::optional<double> year = read_value(c, variables[2]);
    if (!month || !day || !year) return std::nullopt;
    // Rounding comes first because date_part() cuts off fractions: a month stored a hair below 12
    // would otherwise be read as 11.
    return dat_julian_day(date_part(dat_near_whole(*month)), date_part(dat_near_whole(*day)),
                          full_year(dat_near_whole(*year)));
}

}  // namespace

std::optional<double> read_value(const Case& c, int variable) {
    const double value = c.value(variable);
    if (dat_variable(variable).is_missing(value) || dat_is_oversized(value)) return std::nullopt;
    return value;
}

std::optional<int> read_code(const Case& c, int variable, CodeMatch match) {
    return dat_code_of(c.value(variable), match, LARGEST_CODE);
}

std::optional<Ending> read_ending(const Case& c, const TimeSettings& times, CodeMatch match) {
    const std::optional<int> code = read_code(c, times.censoring_variable, match);
    // An empty code equals neither setting and falls through to the empty result. Should both
    // settings hold the same code, complete wins.
    if (code == times.codes.complete) return Ending::complete;
    if (code == times.codes.censored) return Ending::censored;
    return std::nullopt;
}

std::optional<double> read_survival_time(const Case& c, const TimeSettings& times) {
    if (!times.from_dates()) return read_value(c, times.variables.front());
    const std::span<const int> variables = times.variables;
    // The date variables lie in one sequence: month, day and year of the beginning first, those of
    // the end last.
    const std::optional<int> beginning = read_date(c, variables.first<3>());
    const std::optional<int> end = read_date(c, variables.last<3>());
    if (!beginning || !end) return std::nullopt;
    // Whole days between the dates, so 10 March to 15 March of one year gives 5 and the same day
    // gives 0.
    return *end - *beginning;
}

}  // namespace zem::survival
