#pragma once

#include "modules/discriminant/results/step_context.hpp"

namespace zem::discriminant {

// The classification items of the results menu. Each needs an entered variable.

void dsc_show_class_functions(const StepContext& context);
void show_classification_matrix(const StepContext& context);
void list_case_statistic(const StepContext& context, CaseStatistic statistic);
void save_case_statistic(const StepContext& context);

}  // namespace zem::discriminant
