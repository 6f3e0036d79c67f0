#include "modules/discriminant/stats/canonical.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "framework/data/math/probability.hpp"
#include "modules/common/algebra/cholesky.hpp"
#include "modules/common/algebra/eigen.hpp"
#include "modules/discriminant/stats/descriptives.hpp"

namespace zem::discriminant {
namespace {

constexpr double NEGLIGIBLE_EIGENVALUE = 0.0001;

/// Every eigenvalue carries the rounding error of the largest, which beyond this would show.
constexpr double LARGEST_OF_SEVERAL_EIGENVALUES = 1.0e10;

/// Well below the least tolerance with which a variable can be entered.
constexpr double SINGULAR_PIVOT = 1.0e-14;

/// Solves B a = eigenvalue W a with a'W a = 1, given an X with X W X' = I: the eigenvectors y of
/// X B X' give a = X'y.
std::optional<EigenSystem> solve_whitened(const Matrix& whitening, const GroupStatistics& data) {
    auto system = symmetric_eigen(congruence(whitening, data.between_sscp));
    if (system) system->vectors = transpose(whitening) * system->vectors;
    return system;
}

/// The solution with X = D^-1/2 U' from W = U D U'. Unlike units cost it digits.
std::optional<EigenSystem> solve_on_principal_axes(const GroupStatistics& data) {
    const auto axes = symmetric_eigen(data.within_sscp, EigenOrder::as_found);
    if (!axes) return std::nullopt;
    Matrix whitening = transpose(axes->vectors);
    for (int axis = 0; axis < whitening.rows(); ++axis) {
        for (double& element : whitening.row(axis)) {
            element /= std::sqrt(std::abs(axes->values[axis]));
        }
    }
    return solve_whitened(whitening, data);
}

/// The sign of a root is arbitrary. By the module's convention each points against its
/// counterpart in the solution on principal axes, of which nothing else is used.
void orient(Matrix& vectors, const GroupStatistics& data) {
    const std::optional<EigenSystem> guide = solve_on_principal_axes(data);
    if (!guide) return;
    for (int j = 0; j < vectors.columns(); ++j) {
        if (dot(data.within_sscp * vectors.column(j), guide->vectors.column(j)) <= 0) continue;
        for (int i = 0; i < vectors.rows(); ++i) {
            vectors(i, j) = -vectors(i, j);
        }
    }
}

/// With X = L^-1 from W = L L', which loses nothing to unlike units.
std::optional<EigenSystem> solve_eigenproblem(const GroupStatistics& data) {
    const auto within = Cholesky::of_full_rank(data.within_sscp, SINGULAR_PIVOT);
    if (!within) return std::nullopt;
    auto system = solve_whitened(within->inverse_lower(), data);
    if (system) orient(system->vectors, data);
    return system;
}

std::vector<double> scaled(std::vector<double> values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return values;
}

std::vector<double> standardize(std::vector<double> coefficients, const GroupStatistics& data) {
    for (int i = 0; i < data.variables(); ++i) {
        coefficients[i] *=
            std::sqrt(data.within_sscp(i, i) / static_cast<double>(data.within_df()));
    }
    return coefficients;
}

RootTest test_remaining_roots(std::span<const double> eigenvalues, int removed,
                              const GroupStatistics& data) {
    double minus_log_lambda = 0.0;
    for (const double eigenvalue : eigenvalues.subspan(removed)) {
        minus_log_lambda += std::log1p(eigenvalue);
    }
    RootTest test{.wilks_lambda = std::exp(-minus_log_lambda),
                  .df = (data.variables() - removed) * (data.groups() - 1 - removed)};
    if (test.wilks_lambda > 0) {
        const double factor =
            static_cast<double>(data.cases - 1) - (data.variables() + data.groups()) / 2.0;
        test.chi_square = std::max(factor * minus_log_lambda, 0.0);
        test.p = dat_chi_square_p(*test.chi_square, test.df);
    }
    return test;
}

/// Everything about a root that does not depend on the others.
CanonicalRoot describe_root(double eigenvalue, const std::vector<double>& eigenvector,
                            const GroupStatistics& data) {
    CanonicalRoot root{
        .eigenvalue = eigenvalue,
        .canonical_r = std::sqrt(eigenvalue / (1.0 + eigenvalue)),
        .raw_coefficients = scaled(eigenvector, std::sqrt(static_cast<double>(data.within_df())))};
    root.constant = -dot(root.raw_coefficients, data.total_means);
    root.standardized_coefficients = standardize(root.raw_coefficients, data);
    root.structure = dsc_make_correlations(data.within_sscp) * root.standardized_coefficients;
    for (int group = 0; group < data.groups(); ++group) {
        root.group_means.push_back(dot(root.raw_coefficients, data.centred_means(group)));
    }
    return root;
}

}  // namespace

std::optional<std::vector<CanonicalRoot>> dsc_extract_roots(const Model& model) {
    const GroupStatistics data = model.entered_data();
    const std::optional<EigenSystem> system = solve_eigenproblem(data);
    if (!system) return std::nullopt;

    // B has rank g - 1 at most: any further eigenvalue is rounding error.
    const int rank = std::min(data.groups() - 1, data.variables());
    if (rank > 1 && system->values.front() > LARGEST_OF_SEVERAL_EIGENVALUES) return std::nullopt;
    std::vector<double> kept;
    double total = 0.0;
    for (const double eigenvalue : std::span(system->values).first(rank)) {
        total += std::max(eigenvalue, 0.0);
        if (eigenvalue > NEGLIGIBLE_EIGENVALUE) kept.push_back(eigenvalue);
    }
    if (kept.empty()) return std::nullopt;

    std::vector<CanonicalRoot> roots;
    double cumulative = 0.0;
    for (int j = 0; j < std::ssize(kept); ++j) {
        CanonicalRoot root = describe_root(kept[j], system->vectors.column(j), data);
        cumulative += kept[j];
        root.cumulative_percent = 100.0 * (cumulative / total);
        root.test = test_remaining_roots(kept, j, data);
        roots.push_back(std::move(root));
    }
    return roots;
}

}  // namespace zem::discriminant
