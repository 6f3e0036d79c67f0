/*
 * Selects variables one step at a time. `advance` lets `find_candidates` pick the best entry and
 * the weakest removal, `dsc_choose_step` test them by F, and `take` change the model and append to
 * `history_`. `end_phase` closes either the filling of a backward model or the whole run, and
 * `fail` ends the run with a reason. Callers must check `finished` before `advance`, since the
 * constructor may already have ended the run.
 */
#include "modules/discriminant/stats/stepwise.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace zem::discriminant {

/// The best variable to enter and the weakest to remove, each with its `Model::lambda_ratio`.
struct StepwiseRun::Candidates {
    // Smaller wins for both ratios, each being lambda after the step over lambda now: an entry at
    // 0.8 beats one at 0.9, a removal at 1.05 beats one at 1.25.
    std::optional<int> entry;
    double entry_ratio = 1.0;
    std::optional<int> removal;
    double removal_ratio = 1.0;
    bool below_tolerance = false;
};

StepwiseRun::StepwiseRun(GroupStatistics data, StepwiseOptions options)
    : options_(std::move(options)),
      model_(std::move(data)),
      filling_model_(options_.method == Method::backward) {
    if (model_.data().groups() < 2) fail(StepFailure::single_group);
}

std::optional<Step> StepwiseRun::advance() {
    assert(!finished_);
    const Candidates candidates = find_candidates();
    if (candidates.below_tolerance) return fail(StepFailure::below_tolerance);
    const std::optional<Choice> choice = dsc_choose_step(candidates);
    // A forward run with `steps` at 3 ends here when a fourth step would enter a variable, but a
    // removal would still be taken. Filling a backward model is not limited.
    if (!choice || beyond_step_limit(choice->action)) {
        end_phase();
        return std::nullopt;
    }
    const std::optional<Step> step = take(*choice);
    // `step` is a copy, so it outlives the clearing of `history_` when this ends the filling
    // phase.
    if (step && (model_.size() == 0 || model_.size() == variables_selected())) end_phase();
    return step;
}

int StepwiseRun::variables_selected() const {
    int count = 0;
    // Counted one by one, so that a repeated or unknown number in `left_out` does not distort the
    // result.
    for (int variable = 0; variable < model_.data().variables(); ++variable) {
        if (selected(variable)) ++count;
    }
    return count;
}

std::optional<Step> StepwiseRun::last_step() const {
    if (history_.empty()) return std::nullopt;
    return history_.back();
}

std::span<const Step> StepwiseRun::summary() const {
    // The history can outgrow `MAX_STEPS`, as the step limit covers one action only. The span
    // points into `history_` and lasts only until the next `advance`.
    return std::span(history_).first(std::min(step_number(), MAX_STEPS));
}

bool StepwiseRun::selected(int variable) const {
    return std::ranges::find(options_.left_out, variable) == options_.left_out.end();
}

StepwiseRun::Candidates StepwiseRun::find_candidates() const {
    // A forced step takes a variable that adds nothing too, and so gives a tie to the later one.
    const auto beats = [this](double ratio, double bound) {
        return forced() ? ratio <= bound : ratio < bound;
    };
    Candidates best;
    // No ratio above this bound can have an F below F to remove.
    if (!forced()) best.removal_ratio += model_.data().groups() * options_.f_to_remove;

    for (int variable = 0; variable < model_.data().variables(); ++variable) {
        const std::optional<double> ratio = model_.lambda_ratio(variable);
        // The removal bound screens variables outside the model as well, before their tolerance is
        // looked at, so one that fails it cannot stop the run.
        if (!selected(variable) || !ratio || !beats(*ratio, best.removal_ratio)) continue;
        if (model_.contains(variable)) {
            best.removal = variable;
            best.removal_ratio = *ratio;
        } else if (model_.tolerance(variable) < options_.tolerance ||
                   model_.df_to_enter().df2 < 1) {
            // W has rank N - g at most; beyond it a tolerance is rounding error alone.
            return {.below_tolerance = true};
        } else if (beats(*ratio, best.entry_ratio)) {
            best.entry = variable;
            best.entry_ratio = *ratio;
        }
    }
    return best;
}

std::optional<StepwiseRun::Choice> StepwiseRun::dsc_choose_step(
    const Candidates& candidates) const {
    // Removal comes before entry. With the default limits of 0 and 1, a variable with an F of 0.5
    // stays where it is, in or out. The inverse turns a removal ratio of 1.25 into a partial
    // lambda of 0.8.
    if (candidates.removal && !forced()) {
        const FTest test =
            partial_lambda_test(1.0 / candidates.removal_ratio, model_.df_to_remove());
        if (test.f < options_.f_to_remove) {
            return Choice{StepAction::remove, *candidates.removal, test};
        }
    }
    if (candidates.entry) {
        const FTest test = partial_lambda_test(candidates.entry_ratio, model_.df_to_enter());
        if (forced() || test.f >= options_.f_to_enter) {
            return Choice{StepAction::enter, *candidates.entry, test};
        }
    }
    return std::nullopt;
}

bool StepwiseRun::beyond_step_limit(StepAction action) const {
    const Method limited = action == StepAction::enter ? Method::forward : Method::backward;
    return options_.method == limited && step_number() >= options_.steps;
}

std::optional<Step> StepwiseRun::take(const Choice& choice) {
    if (choice.action == StepAction::remove) {
        model_.remove(choice.variable);
    } else if (!model_.enter(choice.variable)) {
        return fail(StepFailure::ill_conditioned);
    }
    // Recorded after the model has changed, because the last three fields describe the new model.
    history_.push_back({.number = step_number() + 1,
                        .action = choice.action,
                        .variable = choice.variable,
                        .test = choice.test,
                        .variables_in = model_.size(),
                        .wilks_lambda = model_.wilks_lambda(),
                        .approximate_f = model_.approximate_f()});
    return history_.back();
}

void StepwiseRun::end_phase() {
    // Must precede the reset of `filling_model_`, which `forced` reads.
    if (forced()) model_.sort_variables();
    if (filling_model_) {
        filling_model_ = false;
        // Puts the run back at step 0, so that the step limit counts removals alone from here.
        history_.clear();
    } else {
        finished_ = true;
    }
}

std::nullopt_t StepwiseRun::fail(StepFailure failure) {
    failure_ = failure;
    finished_ = true;
    return std::nullopt;
}

}  // namespace zem::discriminant
