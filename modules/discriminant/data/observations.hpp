#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// A case as the analysis sees it, valid until the next one is read.
struct Observation {
    const Case* source;
    std::optional<int> group;        ///< empty when its code is missing or that of no group
    std::span<const double> values;  ///< none is missing
};

/// Takes the group and some of the independent variables from the cases of the current file.
class ObservationReader {
public:
    /// For the data pass: all variables. `means` stand in for missing values unless those cases
    /// are deleted. A size above 1E15 is missing, here as in every later pass.
    static ObservationReader of_all(const DiscrimSpec& spec, std::span<const double> means);

    /// For the passes after it: the variables at those indexes; the data pass's substitution
    /// means stand in.
    static ObservationReader of(const DiscrimSpec& spec, const GroupStatistics& data,
                                std::span<const int> indexes);

    /// Empty for a case that is deleted for a missing value. Allocates nothing.
    std::optional<Observation> read(const Case& source);

    /// Of the case read last, whether deleted or not: its group, and whether it held a value of
    /// a size above 1E15.
    std::optional<int> last_group() const { return last_group_; }
    bool last_was_oversized() const { return last_oversized_; }

    /// The cases read so far that held a value of a size above the bound, whether they were
    /// deleted or the mean stood in.
    std::int64_t oversized_cases() const { return oversized_cases_; }

    /// Whether a missing value is replaced by a mean rather than deleting its case.
    bool substitutes() const { return substitute_; }

private:
    struct Column {
        int number;
        double missing_code;
        double mean;
    };

    ObservationReader(const DiscrimSpec& spec, std::span<const int> indexes,
                      std::span<const double> means);
    std::optional<int> dsc_find_group(const Case& source) const;

    int grouping_variable_;
    double missing_group_code_;
    std::vector<int> codes_;
    std::vector<Column> columns_;
    bool substitute_;
    std::vector<double> values_;
    std::int64_t oversized_cases_ = 0;
    std::optional<int> last_group_;
    bool last_oversized_ = false;
};

}  // namespace zem::discriminant
