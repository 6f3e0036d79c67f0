#pragma once

#include <cstdint>
#include <vector>

namespace zem::discriminant {

/// Counts of cases by observed and predicted group.
class ClassificationMatrix {
public:
    explicit ClassificationMatrix(int groups)
        : counts_(groups, std::vector<std::int64_t>(groups)) {}

    void add(int observed, int predicted, std::int64_t copies = 1) {
        counts_[observed][predicted] += copies;
    }

    int groups() const { return static_cast<int>(counts_.size()); }
    std::int64_t count(int observed, int predicted) const { return counts_[observed][predicted]; }
    std::int64_t observed_total(int observed) const;
    std::int64_t predicted_total(int predicted) const;
    std::int64_t cases() const;

    /// The percentage of a group's cases that were put into it; 0 when it has none.
    double percent_correct(int observed) const;

    /// The same over all groups.
    double total_percent_correct() const;

private:
    std::vector<std::vector<std::int64_t>> counts_;
};

}  // namespace zem::discriminant
