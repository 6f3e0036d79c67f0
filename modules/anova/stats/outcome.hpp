#pragma once

#include <string_view>
#include <utility>
#include <variant>

namespace zem::anova {

/// Why a design, an effect or a test was turned down.
enum class Refusal {
    invalid_factor_count,
    invalid_level_count,
    too_many_factors,
    illegal_nesting_factor,
    design_too_large,
    values_out_of_range,
    empty_label,
    label_not_numeric,
    invalid_effect,
    not_estimable,
    no_error_term,
    too_many_empty_cells,
    near_singular,
    singular_covariates,
    no_covariates,
    sphericity_undefined,
    singular_slopes,
    too_many_slopes,
};

/// The text that tells the user.
std::string_view refusal_message(Refusal refusal);

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(Refusal refusal) : state_(refusal) {}

    explicit operator bool() const { return std::holds_alternative<T>(state_); }

    const T& operator*() const& { return std::get<T>(state_); }
    T operator*() && { return std::get<T>(std::move(state_)); }
    const T* operator->() const { return &std::get<T>(state_); }

    /// Only when there is no value.
    Refusal refusal() const { return std::get<Refusal>(state_); }

private:
    std::variant<T, Refusal> state_;
};

}  // namespace zem::anova
