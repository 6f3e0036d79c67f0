#pragma once

#include <string>
#include <string_view>

#include "modules/discriminant/results/step_context.hpp"
#include "modules/discriminant/stats/canonical_scores.hpp"

namespace zem::discriminant {

inline constexpr std::string_view NO_SCORED_CASES =
    " NO VALID CASES IN FILE; edit selection conditions (F8) ";

/// The canonical scores of one kind, for the cases of the data file.
struct ScoreRequest {
    const StepContext& context;
    CanonicalScorer scorer;

    bool standardized() const {
        return context.choices.score_kind == CanonicalScoreKind::standardized;
    }
    std::string kind_text() const { return standardized() ? "Standardized" : "Unstandardized"; }
};

void list_scores(const ScoreRequest& request);
void save_scores(const ScoreRequest& request);

}  // namespace zem::discriminant
