#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "framework/console/screen/window.hpp"

namespace zem::anova {

inline constexpr std::string_view START_OVER = "Enter <esc> to start over";

/// Up to three lines of text over the set-up panel, for as long as it is in scope. It leaves the
/// write position behind the last line.
class QuestionBox {
public:
    /// The note stands on the lower edge.
    explicit QuestionBox(std::initializer_list<std::string_view> lines,
                         std::string_view note = START_OVER);

    /// The text of a refusal, or nothing for a number that will do.
    using Objection = std::function<std::optional<std::string_view>(int number)>;

    /// Edits a 3-digit field behind the last line until there is no objection. Empty after Esc.
    std::optional<int> ask_number(const Objection& objection,
                                  std::optional<int> offered = std::nullopt) const;

private:
    Window window_;
    Position text_end_{};
};

}  // namespace zem::anova
