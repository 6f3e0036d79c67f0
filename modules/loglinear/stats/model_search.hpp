#pragma once

#include <cstddef>
#include <optional>

#include "modules/loglinear/stats/chi_square.hpp"
#include "modules/loglinear/stats/ipf.hpp"
#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/settings.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// A run pauses after the pass in which its log of models has grown beyond either of these.
inline constexpr std::size_t MAX_LOGGED_MODELS = 100;
inline constexpr std::size_t MAX_LOGGED_CLASSES = 600;

/// The numbers are those shown behind "System error"; all but 5 are the IpfStatus of a fit.
enum class SearchStatus {
    found = 0,
    bad_class = 1,
    no_space = 2,
    not_converged = 3,
    bad_table = 4,
    log_full = 5,
    stopped = -99,
};

/// Whether another run can take the search further: only a pause for the length of its log.
/// A model beyond the capacity would stop every run again.
constexpr bool can_continue(SearchStatus status) {
    return status == SearchStatus::log_full;
}

/// A model with its own likelihood-ratio test.
struct TestedModel {
    Model model;
    ChiSquareTest test;
};

/// Follows a run of the search, for the screen and the listing.
class SearchObserver {
public:
    virtual ~SearchObserver() = default;

    /// Before and after the fit of each model of all k-factor effects, or of the given start.
    virtual void initial_fit_begins() {}
    virtual void initial_model_tested(const TestedModel& /*model*/) {}

    /// Once in a run, unless it ends with the saturated model or fails before.
    virtual void elimination_begins(const TestedModel& /*start*/) {}

    /// A pass tests the current model without each of its classes in turn, the last one first.
    virtual void pass_begins() {}
    virtual void candidate_tested(const TestedModel& /*candidate*/) {}

    /// After each cycle of each fit, counted from 1. Returns false to stop the search.
    virtual bool cycle_finished(int /*cycle*/) { return true; }
};

/// Selects a model for the counts plus delta by backward elimination.
///
/// The automatic start is the first model of all k-factor effects that fits and to which the next
/// order adds nothing significant. Each pass then removes the class whose removal leaves the
/// highest p, among those that keep the model fitting and lose no significant fit.
///
/// Every model is fitted from a table of ones, so that its test is the one that a ModelFit of the
/// same classes gives.
class ModelSearch {
public:
    /// Without a `start` the initial model is selected automatically.
    ModelSearch(const Table& counts, const FitSettings& settings, const SelectionLevels& levels,
                std::optional<Model> start = std::nullopt);

    /// One run, with an empty log. After an unfinished run, another call continues: it takes the
    /// model that the search had come to as a given start.
    SearchStatus llm_search_best_model(SearchObserver& observer);

    /// Whether the next run, or the one under way, begins with the automatic selection.
    bool starts_automatically() const { return !start_; }

    /// The model to report: the selected one, or that which an unfinished search had come to, or,
    /// if this could not be fitted, the last one that was. Empty if there has been none.
    const std::optional<TestedModel>& best() const { return best_; }

private:
    class Run;

    Table observed_;
    IpfLimits limits_;
    SelectionLevels levels_;
    std::optional<Model> start_;
    std::optional<TestedModel> best_;
};

/// The model without one class. The last class takes its place, and those of its effects of one
/// order lower that no other class implies are added at the end.
Model remove_class(Model model, std::size_t index);

}  // namespace zem::loglinear
