#include "modules/loglinear/stats/degrees_of_freedom.hpp"

#include <algorithm>
#include <cmath>

#include "modules/common/algebra/cholesky.hpp"
#include "modules/loglinear/stats/margin.hpp"

namespace zem::loglinear {
namespace {

int count_parameters(const TableShape& shape, GeneratingClass effect) {
    int parameters = 1;
    for (const std::size_t factor : effect.factors()) {
        parameters *= static_cast<int>(shape.levels(factor)) - 1;
    }
    return parameters;
}

/// The constant and every effect that the model implies.
Model implied_effects(const TableShape& shape, const Model& model) {
    Model effects{GeneratingClass{}};
    for (std::size_t order = 1; order <= shape.factors(); ++order) {
        for (const GeneratingClass effect : all_effects_of_order(shape.factors(), order)) {
            if (model_implies(model, effect)) effects.push_back(effect);
        }
    }
    return effects;
}

/// The factors on which two cells have the same level, as a bit mask.
std::size_t agreement(const TableShape& shape, std::size_t first, std::size_t second) {
    std::size_t mask = 0;
    for (std::size_t factor = 0; factor < shape.factors(); ++factor) {
        if (shape.level_of(first, factor) == shape.level_of(second, factor)) {
            mask |= std::size_t{1} << factor;
        }
    }
    return mask;
}

/// The projection P onto the model's space of log-linear terms is the sum of the orthogonal
/// projections onto its effects, each a Kronecker product with I - J / L for the factors of the
/// effect and J / L for the others. An element of P thus depends only on the factors on which its
/// two cells agree; this gives N P for each such set. N P is a whole number, so it is rounded.
std::vector<double> scaled_projection_by_agreement(const TableShape& shape, const Model& model) {
    const Model effects = implied_effects(shape, model);
    const double cells = static_cast<double>(shape.cells());
    std::vector<double> scaled(std::size_t{1} << shape.factors());
    for (std::size_t mask = 0; mask < scaled.size(); ++mask) {
        double sum = 0.0;
        for (const GeneratingClass effect : effects) {
            double element = cells;
            for (std::size_t factor = 0; factor < shape.factors(); ++factor) {
                const double levels = static_cast<double>(shape.levels(factor));
                const double agrees = (mask >> factor & 1U) != 0 ? 1.0 : 0.0;
                element *= effect.contains(factor) ? agrees - 1.0 / levels : 1.0 / levels;
            }
            sum += element;
        }
        scaled[mask] = std::round(sum);
    }
    return scaled;
}

}  // namespace

UnfittedCells llm_unfitted_cells(const Table& observed, const Model& model,
                                 const StructuralZeros& zeros) {
    std::vector<bool> is_zero(observed.size(), false);
    for (const std::size_t cell : zeros) {
        is_zero[cell] = true;
    }
    std::vector<bool> is_unfitted = is_zero;
    for (const GeneratingClass each : model) {
        const Margin margin(observed.shape(), each);
        const Table sums = llm_collapse_table(observed, margin);
        for (std::size_t cell = 0; cell < observed.size(); ++cell) {
            if (sums[margin.marginal_cell(cell)] <= 0.0) is_unfitted[cell] = true;
        }
    }
    UnfittedCells unfitted;
    for (std::size_t cell = 0; cell < observed.size(); ++cell) {
        if (!is_unfitted[cell]) continue;
        unfitted.cells.push_back(cell);
        if (!is_zero[cell]) ++unfitted.in_empty_margins;
    }
    return unfitted;
}

// With X the design of the model on all N cells, of rank p, and Z the unfitted cells, the rank of
// X on the others is p - |Z| + rank (I - P) restricted to Z, because a vector of the model's space
// that vanishes outside Z is one that I - P sends to 0. The df are then N - p - rank (I - P)(Z, Z).
int llm_model_degrees_of_freedom(const TableShape& shape, const Model& model,
                                 std::span<const std::size_t> unfitted) {
    int df = static_cast<int>(shape.cells()) - 1;
    for (const GeneratingClass effect : implied_effects(shape, model)) {
        if (effect.order() > 0) df -= count_parameters(shape, effect);
    }
    if (unfitted.empty()) return df;

    const std::vector<double> projection = scaled_projection_by_agreement(shape, model);
    const double cells = static_cast<double>(shape.cells());
    const int order = static_cast<int>(unfitted.size());
    SymmetricMatrix residual_maker(order);
    for (int i = 0; i < order; ++i) {
        for (int j = 0; j <= i; ++j) {
            const double scaled = projection[agreement(shape, unfitted[i], unfitted[j])];
            residual_maker(i, j) = (i == j ? cells - scaled : -scaled) / cells;
        }
    }
    // The elements are whole multiples of 1 / N, N at most 2500, so that rounding is far below
    // this.
    constexpr double TOLERANCE = 1e-9;
    const std::optional<Cholesky> factor = Cholesky::of(residual_maker, TOLERANCE);
    return df - (order - factor.value().nullity());
}

}  // namespace zem::loglinear
