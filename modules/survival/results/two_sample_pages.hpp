#pragma once

#include <span>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/results/labels.hpp"
#include "modules/survival/stats/two_samples.hpp"

namespace zem::survival {

// The two-sample tests: the result stands in the titles, above the table that it comes from.

ResultsSheetCall gehan_sheet(const GehanTest& test, std::span<const Group> groups);
ResultsSheetCall cox_f_sheet(const CoxFTest& test);
ResultsSheetCall cox_mantel_sheet(const CoxMantelTest& test);
ResultsSheetCall logrank_sheet(const ScoreTest& test, std::span<const Group> groups);
ResultsSheetCall peto_sheet(const ScoreTest& test);

}  // namespace zem::survival
