#pragma once

#include <array>
#include <vector>

#include "modules/common/dialogs/group_codes.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

enum class Analysis { life_tables, product_limit, two_samples, several_groups };

inline constexpr std::array DEFAULT_TWO_CODES{1, 2};

struct GroupSettings {
    int variable = 0;  ///< 0 until one is chosen
    std::array<int, 2> two_codes = DEFAULT_TWO_CODES;
    std::vector<int> several_codes;  ///< none, or two to ten
    GroupCodeTexts code_texts;       ///< as they were typed

    void forget_variables() {
        variable = 0;
        several_codes.clear();
    }
};

/// All that the user has chosen. It lasts from one analysis to the next.
struct Settings {
    Analysis analysis = Analysis::life_tables;
    TimeSettings times;
    LifeTableSettings life_table;
    GroupSettings groups;

    void forget_variables() {
        times.forget_variables();
        life_table.forget_variables();
        groups.forget_variables();
    }
};

}  // namespace zem::survival
