/*
 * Searches for a model by backward elimination. A run first tests the given start or picks one
 * among the models of all effects of an order, then repeats passes that try the current model
 * without each class and accept the best candidate. The nested Run holds the state of one run and
 * writes the accepted model straight into the search, together with the point from which the next
 * run starts. Failures travel as an empty optional, with the reason kept in the run's status.
 */
#include "modules/loglinear/stats/model_search.hpp"

#include <utility>

#include "modules/loglinear/stats/degrees_of_freedom.hpp"

namespace zem::loglinear {
namespace {

/// Candidates that differ by no more than rounding are tied, and a tie goes to the later one.
constexpr double TIED_P = 1e-9;

// Effects that another class still implies are left out, as they would add a redundant margin to
// the fit.
void llm_add_sub_effects(Model& model, GeneratingClass removed) {
    for (const GeneratingClass effect : sub_effects(removed)) {
        if (!model_implies(model, effect)) {
            model.push_back(effect);
        }
    }
}

bool is_single_main_effect(const Model& model) {
    return model.size() == 1 && model.front().order() == 1;
}

}  // namespace

/// The steps of one run. A step that returns nothing has left the reason in `status_`,
/// which stays `found` when there is merely nothing more to do.
class ModelSearch::Run {
public:
    Run(ModelSearch& search, SearchObserver& observer) : search_(search), observer_(observer) {}

    SearchStatus execute() {
        const std::optional<TestedModel> start =
            search_.start_ ? test_initial_model(*search_.start_) : select_initial_model();
        if (start) {
            eliminate_from(*start);
        }
        // Stored whatever the outcome, so the next run starts from this model and skips the
        // automatic selection.
        search_.start_ = std::move(reached_);
        return status_;
    }

private:
    std::optional<TestedModel> select_initial_model() {
        const std::size_t factors = search_.observed_.shape().factors();
        std::optional<TestedModel> lower;  // the model of the order before, if it fits
        for (std::size_t order = 1; order < factors; ++order) {
            const auto tested = test_initial_model(all_effects_of_order(factors, order));
            if (!tested) {
                return std::nullopt;
            }
            const bool fits = tested->test.p > search_.levels_.model_fit;
            // Compares two neighbouring orders that both fit. If the higher one improves the fit
            // by no significant amount, the lower one is the start.
            if (fits && lower &&
                loss_of_fit(lower->test, tested->test).p > search_.levels_.effect) {
                // By now the higher order has been recorded as accepted; eliminate_from() accepts
                // the lower one again and so puts this right.
                return lower;
            }
            // An order that does not fit also discards the one before, so the comparison is always
            // between direct neighbours.
            lower = fits ? tested : std::nullopt;
        }
        // With two factors a fitting main-effects model is only the model before the saturated
        // one, which is then the result.
        if (!lower || factors == 2) {
            // Only the saturated model is left, and nothing can be removed from it.
            test_initial_model(all_effects_of_order(factors, factors));
            return std::nullopt;
        }
        return lower;
    }

    std::optional<TestedModel> test_initial_model(const Model& model) {
        // Set before the fit, so that a run stopped within it leaves this model as the next start.
        reached_ = model;
        observer_.initial_fit_begins();
        std::optional<TestedModel> tested = test(model);
        if (tested) {
            accept(*tested);
            observer_.initial_model_tested(*tested);
        }
        return tested;
    }

    void eliminate_from(const TestedModel& start) {
        accept(start);
        observer_.elimination_begins(start);
        while (const std::optional<TestedModel> reduced = best_removal(*search_.best_)) {
            accept(*reduced);
            // Removing the last main effect would leave no class at all, so the elimination ends
            // here.
            if (is_single_main_effect(reduced->model)) {
                return;
            }
            // Only between passes: a run that paused inside its first pass would never get on.
            if (logged_models_ > MAX_LOGGED_MODELS || logged_classes_ > MAX_LOGGED_CLASSES) {
                status_ = SearchStatus::log_full;
                return;
            }
        }
    }

    std::optional<TestedModel> best_removal(const TestedModel& current) {
        observer_.pass_begins();
        log(current.model);
        std::optional<TestedModel> best;
        // Runs from the last class to the first; testing before the decrement keeps the unsigned
        // index from wrapping below 0.
        for (std::size_t index = current.model.size(); index-- > 0;) {
            std::optional<TestedModel> candidate = test(remove_class(current.model, index));
            if (!candidate) {
                // A failed fit drops the whole pass, even if a good candidate was found. The model
                // accepted before it stays the best.
                return std::nullopt;
            }
            observer_.candidate_tested(*candidate);
            // Near-equal p values replace the earlier candidate: of two at 0.4, the class nearer
            // the front of the model is removed.
            if (is_acceptable(candidate->test, current.test) &&
                (!best || candidate->test.p >= best->test.p - TIED_P)) {
                best = std::move(candidate);
            }
        }
        // Empty when no candidate was acceptable. The status is then still `found`, and the
        // current model is the result.
        return best;
    }

    // The candidate has to fit by itself, and its loss against the current model must not be
    // significant. A p exactly at either level passes, unlike in the selection of the initial
    // model.
    bool is_acceptable(const ChiSquareTest& candidate, const ChiSquareTest& current) const {
        return candidate.p >= search_.levels_.model_fit &&
               loss_of_fit(candidate, current).p >= search_.levels_.effect;
    }

    std::optional<TestedModel> test(const Model& model) {
        const Table& observed = search_.observed_;
        Table fitted(observed.shape(), 1.0);
        const IpfResult result =
            llm_fit_ipf(observed, model, fitted, search_.limits_,
                        [this](int cycle) { return observer_.cycle_finished(cycle); });
        if (result.status != IpfStatus::fitted) {
            // The cast relies on both enums giving the same number to each failure, including -99
            // for a stop.
            status_ = static_cast<SearchStatus>(result.status);
            return std::nullopt;
        }
        // Reached by fitted models alone, so a failed fit does not count towards the limits of the
        // log.
        log(model);
        const int df = llm_model_degrees_of_freedom(observed.shape(), model,
                                                    llm_unfitted_cells(observed, model).cells);
        return TestedModel{model, chi_square_test(llm_lr_chi_square(observed, fitted), df)};
    }

    void accept(const TestedModel& tested) {
        reached_ = tested.model;
        search_.best_ = tested;
    }

    void log(const Model& model) {
        ++logged_models_;
        logged_classes_ += model.size();
    }

    ModelSearch& search_;
    SearchObserver& observer_;
    SearchStatus status_ = SearchStatus::found;
    Model reached_;
    std::size_t logged_models_ = 0;
    std::size_t logged_classes_ = 0;
};

ModelSearch::ModelSearch(const Table& counts, const FitSettings& settings,
                         const SelectionLevels& levels, std::optional<Model> start)
    : observed_(add_delta(counts, settings.delta)),
      limits_(settings.limits()),
      levels_(levels),
      start_(std::move(start)) {}

SearchStatus ModelSearch::llm_search_best_model(SearchObserver& observer) {
    return Run(*this, observer).execute();
}

// Works on its own copy, and the order of the result matters because classes are fitted in it.
// Removing index 0 from 123 4 gives 4 12 13 23; from 12 13 23 it gives 23 13, as 1 and 2 are still
// implied.
Model remove_class(Model model, std::size_t index) {
    const GeneratingClass removed = std::exchange(model.at(index), model.back());
    model.pop_back();
    llm_add_sub_effects(model, removed);
    return model;
}

}  // namespace zem::loglinear
