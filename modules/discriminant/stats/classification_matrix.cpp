/*
 * Sums a table of counts by row (observed group), by column (predicted group) and along the
 * diagonal, and expresses the diagonal as percentages.
 */
#include "modules/discriminant/stats/classification_matrix.hpp"

#include <numeric>

namespace zem::discriminant {
namespace {

double percentage(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace

std::int64_t ClassificationMatrix::observed_total(int observed) const {
    // The type of the initial value is the type of the sum; a plain 0 would add up in `int`.
    return std::accumulate(counts_[observed].begin(), counts_[observed].end(), std::int64_t{0});
}

std::int64_t ClassificationMatrix::predicted_total(int predicted) const {
    std::int64_t total = 0;
    for (const auto& row : counts_) {
        total += row[predicted];
    }
    return total;
}

std::int64_t ClassificationMatrix::cases() const {
    std::int64_t total = 0;
    for (int group = 0; group < groups(); ++group) {
        total += observed_total(group);
    }
    return total;
}

double ClassificationMatrix::percent_correct(int observed) const {
    return percentage(count(observed, observed), observed_total(observed));
}

double ClassificationMatrix::total_percent_correct() const {
    std::int64_t correct = 0;
    for (int group = 0; group < groups(); ++group) {
        // Large groups weigh more here: rows (8, 2) and (1, 1) give 9 of 12, or 75 percent, not
        // the mean of 80 and 50.
        correct += count(group, group);
    }
    return percentage(correct, cases());
}

}  // namespace zem::discriminant
