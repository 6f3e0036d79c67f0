#pragma once

#include <string_view>

#include "modules/anova/stats/outcome.hpp"

namespace zem::anova {

/// A beep, and the text on the last row until a key is pressed.
void refuse(std::string_view message);
void refuse(Refusal refusal);

/// Says what is being done. It is on the terminal at once, and stays until it is drawn over.
void show_activity(int row, int column, std::string_view text);

/// Whether there is a value; otherwise the user is told why not.
template <class T>
[[nodiscard]] bool succeeded(const Outcome<T>& outcome) {
    if (!outcome) refuse(outcome.refusal());
    return static_cast<bool>(outcome);
}

}  // namespace zem::anova
