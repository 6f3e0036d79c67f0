/*
 * Keeps W / N and T / N swept on the same variables, so that the quotient of two diagonal elements
 * tells how Wilks' lambda changes, with no determinant to compute. `enter` and `remove` update
 * both matrices, both lists and the running lambda together, and the other methods rely on their
 * agreement.
 */
#include "modules/discriminant/stats/model.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

#include "modules/common/algebra/sweep.hpp"

namespace zem::discriminant {
namespace {

constexpr double LEAST_PIVOT = 3.0e-15;

SymmetricMatrix per_case(const SymmetricMatrix& sscp, const GroupStatistics& data) {
    return sscp * (1.0 / static_cast<double>(data.cases));
}

}  // namespace

// `data_` is declared first and so initialized first; the later members must read it, not the
// moved-from parameter.
Model::Model(GroupStatistics data)
    : data_(std::move(data)),
      swept_within_(per_case(data_.within_sscp, data_)),
      swept_total_(per_case(data_.total_sscp(), data_)),
      not_in_model_(data_.variables()) {
    std::iota(not_in_model_.begin(), not_in_model_.end(), 0);
}

bool Model::enter(int variable) {
    assert(!contains(variable));
    // A copy is swept, so that a refusal further down leaves `swept_within_` as it was.
    SymmetricMatrix within = swept_within_;
    if (!dsc_sweep_in(within, variable, LEAST_PIVOT)) return false;
    // The ratio must be read while both members are still unswept on this variable.
    const std::optional<double> ratio = lambda_ratio(variable);
    if (!ratio || !dsc_sweep_in(swept_total_, variable, LEAST_PIVOT)) return false;
    swept_within_ = std::move(within);
    wilks_lambda_ *= *ratio;
    std::erase(not_in_model_, variable);
    in_model_.push_back(variable);
    return true;
}

void Model::remove(int variable) {
    assert(contains(variable));
    // Read before sweeping out, which changes both diagonal elements.
    const double ratio = lambda_ratio(variable).value();
    dsc_sweep_out(swept_within_, variable);
    dsc_sweep_out(swept_total_, variable);
    std::erase(in_model_, variable);
    not_in_model_.push_back(variable);
    // An emptied model returns to exactly 1, which drops any rounding gathered on the way.
    wilks_lambda_ = in_model_.empty() ? 1.0 : std::min(wilks_lambda_ * ratio, 1.0);
}

void Model::sort_variables() {
    // The swept matrices are indexed by variable, not by position, so they remain valid.
    std::ranges::sort(in_model_);
}

bool Model::contains(int variable) const {
    return std::ranges::find(in_model_, variable) != in_model_.end();
}

std::optional<RaoF> Model::approximate_f() const {
    return rao_f(wilks_lambda_, size(), data_.groups() - 1, static_cast<double>(data_.within_df()));
}

std::optional<double> Model::lambda_ratio(int variable) const {
    const double total = swept_total_(variable, variable);
    if (total == 0) return std::nullopt;
    // For a variable that adds nothing, rounding may put the quotient on the wrong side of 1.
    const double ratio = swept_within_(variable, variable) / total;
    // Elements of 0.6 within and 0.8 in total give 0.75 on entry. Once swept they are -1 / 0.6 and
    // -1 / 0.8, whose quotient is the reciprocal, 1.333.
    return contains(variable) ? std::max(ratio, 1.0) : std::clamp(ratio, 0.0, 1.0);
}

double Model::tolerance(int variable) const {
    const double pivot = swept_within_(variable, variable);
    // A swept diagonal element is -1 over the residual variance: a pivot of -5 means 0.2, which
    // against a variance of 0.8 is a tolerance of 0.25.
    const double residual = contains(variable) ? -1.0 / pivot : pivot;
    const double variance =
        data_.within_sscp(variable, variable) / static_cast<double>(data_.cases);
    return std::clamp(residual / variance, 0.0, 1.0);
}

DegreesOfFreedom Model::df_to_enter() const {
    return {.df1 = data_.groups() - 1, .df2 = data_.within_df() - size()};
}

DegreesOfFreedom Model::df_to_remove() const {
    // The variable under test is itself counted in `size`, hence the 1 added back. With N = 50, g
    // = 3 and q = 4 this gives 44, against 43 to enter.
    return {.df1 = data_.groups() - 1, .df2 = data_.within_df() - size() + 1};
}

SymmetricMatrix Model::inverse_within() const {
    // The swept block holds -(W / N)^-1.
    return swept_within_.select(in_model_) * (-1.0 / static_cast<double>(data_.cases));
}

}  // namespace zem::discriminant
