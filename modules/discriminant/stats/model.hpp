#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"
#include "modules/common/stats/rao.hpp"
#include "modules/discriminant/stats/f_test.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// A set of entered variables, held as the within-groups and total matrices swept on them
/// (Jennrich 1977). It starts empty. Every table of results is computed from one of these.
class Model {
public:
    explicit Model(GroupStatistics data);

    /// Enters a variable. False, with nothing changed, when a pivot is too small.
    [[nodiscard]] bool enter(int variable);
    void remove(int variable);

    /// Puts `in_model` into ascending order.
    void sort_variables();

    /// The statistics of all variables, entered or not.
    const GroupStatistics& data() const { return data_; }

    /// The entered variables, in order of entry unless sorted since.
    std::span<const int> in_model() const { return in_model_; }

    /// The others, ascending, followed by those removed in order of removal.
    std::span<const int> not_in_model() const { return not_in_model_; }

    /// q, the number of entered variables.
    int size() const { return static_cast<int>(in_model_.size()); }
    bool contains(int variable) const;

    /// det W / det T of the entered variables; 1 when there is none.
    double wilks_lambda() const { return wilks_lambda_; }

    /// Rao's approximate F of Wilks' lambda; empty for an empty model.
    std::optional<RaoF> approximate_f() const;

    /// The factor by which Wilks' lambda changes when the variable is removed (1 or more) or, if
    /// it is not in the model, entered (0 to 1). Empty when the model leaves it no variance at all.
    std::optional<double> lambda_ratio(int variable) const;

    /// 1 - R^2 of the variable with the other entered ones, within groups.
    double tolerance(int variable) const;

    /// (g - 1, N - g - q).
    DegreesOfFreedom df_to_enter() const;

    /// (g - 1, N - g - q + 1).
    DegreesOfFreedom df_to_remove() const;

    /// The statistics of the entered variables alone, in the order of `in_model`.
    GroupStatistics entered_data() const { return dsc_build_group_matrices(data_, in_model_); }

    /// The inverse of W over the entered variables, in the order of `in_model`.
    SymmetricMatrix inverse_within() const;

private:
    GroupStatistics data_;
    SymmetricMatrix swept_within_;  ///< starts as W / N
    SymmetricMatrix swept_total_;   ///< starts as T / N
    std::vector<int> in_model_;
    std::vector<int> not_in_model_;
    double wilks_lambda_ = 1.0;
};

}  // namespace zem::discriminant
