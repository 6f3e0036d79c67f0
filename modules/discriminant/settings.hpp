#pragma once

#include <optional>
#include <vector>

#include "modules/common/dialogs/group_codes.hpp"
#include "modules/common/dialogs/two_lists.hpp"
#include "modules/discriminant/stats/canonical_scores.hpp"
#include "modules/discriminant/stats/priors.hpp"
#include "modules/discriminant/stats/stepwise.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {

enum class MissingData { casewise_deletion, substitution_by_means };

/// The definition of an analysis. Variable numbers are those of the current data file.
struct DiscrimSpec {
    std::optional<int> grouping_variable;
    std::vector<int> codes;      ///< one for each group
    std::vector<int> variables;  ///< the independent ones
    MissingData missing_data = MissingData::casewise_deletion;
    TwoListTexts list_texts;
    GroupCodeTexts code_texts;

    bool has_variables() const { return grouping_variable && !variables.empty(); }
    DiscrimDesign design() const {
        return {.groups = static_cast<int>(codes.size()),
                .variables = static_cast<int>(variables.size())};
    }
};

struct FPair {
    double to_enter;
    double to_remove;
};

inline constexpr FPair F_PAIR_FORWARD{.to_enter = 1, .to_remove = 0};
inline constexpr FPair F_PAIR_BACKWARD{.to_enter = 11, .to_remove = 10};

struct DiscrimOptions {
    StepwiseOptions run;
    bool results_at_each_step = false;
    // Each direction keeps the values that were last accepted for it.
    FPair forward = F_PAIR_FORWARD;
    FPair backward = F_PAIR_BACKWARD;
};

/// What can be listed or saved for each classified case.
enum class CaseStatistic { classifications, distances, posteriors };

/// What the results menus remember from one request to the next.
struct ResultChoices {
    Priors priors;
    CaseStatistic saved_statistic = CaseStatistic::classifications;
    CanonicalScoreKind score_kind = CanonicalScoreKind::standardized;
};

struct Settings {
    DiscrimSpec spec;
    DiscrimOptions options;
    ResultChoices choices;
};

}  // namespace zem::discriminant
