#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/anova/results/analysis.hpp"
#include "modules/common/algebra/matrix.hpp"

namespace zem::anova {

/// The first row of the screen that the entry takes.
inline constexpr int CONTRAST_ENTRY_ROW = 6;

/// What one coefficient of a contrast stands for.
struct ContrastLevel {
    std::string label;  ///< beside its field
    std::string title;  ///< above its column in a table
    std::string upper_title;
};

/// One set of contrasts that the user is asked for.
struct ContrastRequest {
    std::string question;  ///< "How many contrasts for factor WOOL? "
    int most_contrasts;
    std::string window_title;
    std::vector<ContrastLevel> levels;
    std::string table_title;
};

/// For one factor by itself. A lone between factor has the control group as a further level.
ContrastRequest factor_request(const Analysis& analysis, int factor);
/// For all groups, or all occasions, together.
ContrastRequest groups_request(const Analysis& analysis);
ContrastRequest occasions_request(const Analysis& analysis);
ContrastRequest measures_request(const Analysis& analysis);

/// Asks for the number of contrasts and their coefficients, one contrast to a row. Empty after Esc.
std::optional<Matrix> mnv_enter_contrasts(const Design& design, const ContrastRequest& request);

}  // namespace zem::anova
