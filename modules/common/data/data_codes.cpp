/*
 * Gathers the distinct codes of one variable in a set during a data pass, which drops repeats and
 * leaves them ascending.
 */
#include "modules/common/data/data_codes.hpp"

#include <set>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/whole_numbers.hpp"

namespace zem {
namespace {

constexpr double SMALLEST_CODE = -99;
constexpr double LARGEST_CODE = 999;
constexpr int PROGRESS_ROW = 20;

}  // namespace

std::optional<DataCodes> sur_collect_data_codes(int variable) {
    const Variable& description = dat_variable(variable);
    std::set<int> codes;
    const PassEnd end = dat_for_each_case(
        [&](const Case& c) {
            const double value = dat_near_whole(c.value(variable));
            // The range is tested before the cast, so a huge value never reaches it; a NaN fails
            // the comparisons too.
            if (!description.is_missing(value) && value >= SMALLEST_CODE && value <= LARGEST_CODE) {
                codes.insert(static_cast<int>(value));
            }
            // The code that fills the set ends the pass, even if no other would have followed.
            return codes.size() < MAX_DATA_CODES;
        },
        {.progress_row = PROGRESS_ROW});
    if (end == PassEnd::broken) return std::nullopt;
    return DataCodes{.codes = {codes.begin(), codes.end()}, .full = end == PassEnd::stopped};
}

}  // namespace zem
