/*
 * Derives proportions and centred means from the group statistics, and cuts the statistics down to
 * chosen variables. The cut needs no new pass over the cases, because the means, deviations and
 * matrices of a subset are elements of the full ones.
 */
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {
namespace {

// Keeps the order of `indexes`, each of which must lie within `values`.
std::vector<double> select_elements(std::span<const double> values, std::span<const int> indexes) {
    std::vector<double> selected;
    for (const int index : indexes) {
        selected.push_back(values[index]);
    }
    return selected;
}

Matrix select_columns(const Matrix& matrix, std::span<const int> columns) {
    Matrix selected(matrix.rows(), static_cast<int>(columns.size()));
    for (int row = 0; row < selected.rows(); ++row) {
        for (int column = 0; column < selected.columns(); ++column) {
            selected(row, column) = matrix(row, columns[column]);
        }
    }
    return selected;
}

}  // namespace

double GroupStatistics::proportion(int group) const {
    // Without the casts, integer division would give 0 for a group smaller than N.
    return static_cast<double>(group_sizes[group]) / static_cast<double>(cases);
}

std::vector<double> GroupStatistics::centred_means(int group) const {
    std::vector<double> centred(variables());
    for (int i = 0; i < variables(); ++i) {
        // Weighted by the group sizes, these differences sum to 0 over the groups, apart from
        // rounding.
        centred[i] = group_means(group, i) - total_means[i];
    }
    return centred;
}

GroupStatistics dsc_build_group_matrices(const GroupStatistics& all,
                                         std::span<const int> variables) {
    // One index list serves every member that runs over variables, so a position means the same
    // variable in each: {4, 1} puts variable 4 first throughout. Group sizes and N do not depend
    // on the variables. Empty substitution means stay empty, as there is nothing to index and the
    // emptiness itself has a meaning.
    return {.group_sizes = all.group_sizes,
            .group_means = select_columns(all.group_means, variables),
            .group_std_dev = select_columns(all.group_std_dev, variables),
            .cases = all.cases,
            .total_means = select_elements(all.total_means, variables),
            .total_std_dev = select_elements(all.total_std_dev, variables),
            .within_sscp = all.within_sscp.select(variables),
            .between_sscp = all.between_sscp.select(variables),
            .substitution_means = all.substitution_means.empty()
                                      ? std::vector<double>{}
                                      : select_elements(all.substitution_means, variables)};
}

}  // namespace zem::discriminant
