#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/console/screen/screen.hpp"
#include "platform/key.hpp"

namespace zem::anova {

/// The small windows in which the results screens ask for a choice. Each gives the screen back as
/// it was, and nothing after Esc.

struct ChoiceWindow {
    Position at;
    std::vector<std::string> question;
    std::vector<std::string> choices;  ///< each begins with its key
};

std::optional<int> ask_choice(const ChoiceWindow& window);

/// One of a list, row by row under the cursor keys. The only item of a list is taken unasked.
std::optional<int> pick_item(std::string_view title, std::span<const std::string> items);

struct MarkingList {
    std::string_view title;
    std::vector<std::string> items;
    std::string_view footer = " <Space Bar>-select/deselect ";
    /// Each item shows whether it is selected; otherwise only the item under the cursor does, on a
    /// line below the list.
    bool states_beside = false;
    /// Offered the keys that the list has no use for.
    std::function<void(Key, std::vector<bool>& marks)> other_key;
};

/// Space or R selects or deselects an item, and Enter ends.
std::optional<std::vector<bool>> mark_items(const MarkingList& list, std::vector<bool> marks);

std::vector<int> marked_indexes(const std::vector<bool>& marks);

}  // namespace zem::anova
