#include "modules/anova/stats/homogeneity/sen_puri.hpp"

#include <numeric>

#include "modules/common/stats/midranks.hpp"

namespace zem::anova {

// The scores are (rank / N - 1/2) sqrt(12). M does not change when a variable is shifted or
// rescaled, so the ranks themselves serve.
BoxMOutcome mnv_compute_sen_puri(std::span<const GroupedCase> cases,
                                 std::span<const int> variables) {
    const auto n = static_cast<int>(cases.size());
    const auto p = static_cast<int>(variables.size());
    Matrix scores(n, p);
    std::vector<double> values(n);
    for (int j = 0; j < p; ++j) {
        for (int i = 0; i < n; ++i)
            values[i] = cases[i].values[variables[j]];
        const std::vector<double> ranks = midranks(values);
        for (int i = 0; i < n; ++i)
            scores(i, j) = ranks[i];
    }

    std::vector<Moments> cells;
    for (int i = 0; i < n; ++i) {
        if (cases[i].cell >= std::ssize(cells)) cells.resize(cases[i].cell + 1, Moments(p));
        cells[cases[i].cell].add(scores.row(i));
    }

    std::vector<int> all_scores(p);
    std::iota(all_scores.begin(), all_scores.end(), 0);
    return mnv_compute_box_m(cells, all_scores);
}

}  // namespace zem::anova
