#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/common/stats/rao.hpp"
#include "modules/discriminant/stats/f_test.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// The most steps that can be asked for, and that the summary lists.
inline constexpr int MAX_STEPS = 100;

enum class Method {
    standard,  ///< enters all selected variables, best first
    forward,   ///< enters and removes by F, from the empty model
    backward,  ///< the same, from the full model
};

struct StepwiseOptions {
    Method method = Method::standard;
    int steps = MAX_STEPS;    ///< no later step enters (forward) or removes (backward) a variable
    double tolerance = 0.01;  ///< one candidate below it stops the run
    double f_to_enter = 1.0;
    double f_to_remove = 0.0;   ///< below `f_to_enter`; the standard method ignores both
    std::vector<int> left_out;  ///< deselected variables, which are never candidates
};

enum class StepAction { enter, remove };

/// A step that was taken: one row of the summary.
struct Step {
    int number;  ///< from 1
    StepAction action;
    int variable;
    FTest test;  ///< F to enter or to remove
    // The model after the step:
    int variables_in;
    double wilks_lambda;
    std::optional<RaoF> approximate_f;
};

enum class StepFailure {
    below_tolerance,
    ill_conditioned,  ///< a pivot is too small to sweep on
    single_group,     ///< there is nothing to tell apart
};

/// One run of variable selection, taken a step at a time so that results can be shown between:
///
///     while (!run.finished()) {
///         const std::optional<Step> step = run.advance();
///         if (!run.finished() && !run.filling_model()) show_intermediate_results(run);
///     }
///
/// Then either `failure` is set or the final results stand. A backward run is at step 0 when it
/// has filled its model, as a forward run is before its first `advance`.
class StepwiseRun {
public:
    StepwiseRun(GroupStatistics data, StepwiseOptions options);

    /// Takes the next step and returns it. Empty when the run, or the filling of its model, ends
    /// without one.
    std::optional<Step> advance();

    bool finished() const { return finished_; }
    std::optional<StepFailure> failure() const { return failure_; }

    /// True while a backward run is still entering all variables.
    bool filling_model() const { return filling_model_; }

    const StepwiseOptions& options() const { return options_; }
    const Model& model() const { return model_; }

    /// The number of variables that take part.
    int variables_selected() const;

    /// The number of steps taken. Those that filled a backward run's model are forgotten once it
    /// is full, here and in `last_step` and `summary`.
    int step_number() const { return static_cast<int>(history_.size()); }

    /// Empty at step 0.
    std::optional<Step> last_step() const;

    /// The first `MAX_STEPS` steps.
    std::span<const Step> summary() const;

private:
    struct Choice {
        StepAction action;
        int variable;
        FTest test;
    };
    struct Candidates;

    bool forced() const { return options_.method == Method::standard || filling_model_; }
    bool selected(int variable) const;
    Candidates find_candidates() const;
    std::optional<Choice> dsc_choose_step(const Candidates& candidates) const;
    bool beyond_step_limit(StepAction action) const;
    std::optional<Step> take(const Choice& choice);
    void end_phase();
    std::nullopt_t fail(StepFailure failure);

    StepwiseOptions options_;
    Model model_;
    std::vector<Step> history_;
    bool filling_model_;
    bool finished_ = false;
    std::optional<StepFailure> failure_;
};

}  // namespace zem::discriminant
