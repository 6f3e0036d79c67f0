#pragma once

#include <string>

#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {

// Where a run stands: its step, the variables in the model, the last step's F, and Wilks' lambda.

std::string step_title(const StepwiseRun& run);

/// Three lines from that row.
void draw_step_status(const StepwiseRun& run, const Labels& labels, int row);

/// The same lines under the options of the run, unless the report style is BRIEF.
void print_step_status(const StepwiseRun& run, const Labels& labels);

}  // namespace zem::discriminant
