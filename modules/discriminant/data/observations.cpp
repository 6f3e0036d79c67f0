/*
 * Turns raw cases into a group index and a row of values without gaps. The constructor looks up
 * codes and means once, so that reading a case needs no further lookup of variables. Each read
 * overwrites the shared row of values and the record of the last case, while the count of
 * oversized cases runs on.
 */
#include "modules/discriminant/data/observations.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/discriminant/stats/substitution_means.hpp"

namespace zem::discriminant {

ObservationReader ObservationReader::of_all(const DiscrimSpec& spec,
                                            std::span<const double> means) {
    std::vector<int> indexes(spec.variables.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return {spec, indexes, means};
}

ObservationReader ObservationReader::of(const DiscrimSpec& spec, const GroupStatistics& data,
                                        std::span<const int> indexes) {
    // A gap is filled as the data pass filled it, so that every figure belongs to the cases that
    // were analysed.
    const bool filled = !data.substitution_means.empty();
    return {spec, indexes, filled ? data.substitution_means : data.total_means};
}

// The means are addressed by index in the specification, not by position in the selection: indexes
// 2, 0 take means[2] and then means[0]. The values of an observation follow the order of the
// indexes. A specification without a grouping variable throws here.
ObservationReader::ObservationReader(const DiscrimSpec& spec, std::span<const int> indexes,
                                     std::span<const double> means)
    : grouping_variable_(spec.grouping_variable.value()),
      missing_group_code_(dat_variable(grouping_variable_).missing_code),
      codes_(spec.codes),
      substitute_(spec.missing_data == MissingData::substitution_by_means),
      values_(indexes.size()) {
    for (const int index : indexes) {
        const int number = spec.variables[index];
        columns_.push_back({number, dat_variable(number).missing_code, means[index]});
    }
}

std::optional<Observation> ObservationReader::read(const Case& source) {
    // Set before the values are tested, so last_group() also answers for a case that is then
    // deleted.
    last_group_ = dsc_find_group(source);
    last_oversized_ = false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const double value = source.value(column.number);
        // What is no number fails the test as well; the few values that fail are looked at again.
        if (std::abs(value) <= LARGEST_VALID_VALUE && value != column.missing_code) [[likely]] {
            values_[i] = value;
            continue;
        }
        // A missing code above the bound is an ordinary gap, not an oversized value. NaN is not
        // counted either, since its comparison with the bound is false.
        last_oversized_ = last_oversized_ ||
                          (std::abs(value) > LARGEST_VALID_VALUE && value != column.missing_code);
        if (!substitute_) {
            if (last_oversized_) ++oversized_cases_;
            return std::nullopt;
        }
        values_[i] = column.mean;
    }
    // Counted once for the case, however many of its values were too large.
    if (last_oversized_) ++oversized_cases_;
    // The observation points to the case and to the reader's own row and owns neither.
    return Observation{.source = &source, .group = last_group_, .values = values_};
}

std::optional<int> ObservationReader::dsc_find_group(const Case& source) const {
    const double value = dat_near_whole(source.value(grouping_variable_));
    const auto code = std::ranges::find_if(codes_, [value](int each) { return each == value; });
    // The missing code wins even if it is also listed as a group. Otherwise the position is the
    // group: with codes 3 and 7, a 7 gives 1.
    if (value == missing_group_code_ || code == codes_.end()) return std::nullopt;
    return static_cast<int>(code - codes_.begin());
}

}  // namespace zem::discriminant
