#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/common/results/count_text.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// A variable of the analysis and what it is for.
struct VariableLine {
    std::string_view role;
    std::string name;
    int indent = 0;
    std::string printed_note;  ///< behind the name, in the listing only
};

/// The time variable or the note on dates, and the censoring variable.
std::vector<VariableLine> describe_variables(const TimeSettings& times);

/// How the screen sets out the counts; the listing has one form for all analyses.
struct CountsLayout {
    bool total_at_left = true;
    bool parts_at_left = false;
    std::string_view censored_label = "     censored:";
    int censored_width = 5;
};

/// What stands above every menu of results.
struct Summary {
    std::string_view title;
    std::vector<VariableLine> variables;  ///< at most three
    CensoringCounts counts;
    std::optional<std::int64_t> cases_before_weighting;
    CountsLayout layout;
};

/// On rows 2 to 8.
void draw_summary(const Summary& summary);

/// On a new page, under the result header, with an empty line behind it.
void print_summary(const Summary& summary);

/// Six columns with two decimals.
std::string percent_text(double percent);

}  // namespace zem::survival
