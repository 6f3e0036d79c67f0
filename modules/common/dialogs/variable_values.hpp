#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

/// A variable, or a group, with its value.
struct ValueEntry {
    int number;
    std::string name;
    double value;
};

/// Those variables of the current file, each with the value at its index.
std::vector<ValueEntry> variable_entries(std::span<const int> variables,
                                         std::span<const double> values);

enum class ValueHeading {
    variable_list,  ///< "Variable List and ", then the title
    title_alone,
};

struct ValueWindow {
    int first_row = 1;  ///< the window moves up when it would not fit below this row
    std::string_view title;
    ValueHeading heading = ValueHeading::variable_list;
    bool input_file_line = true;
    std::vector<ValueEntry> entries;
    double common_value = 0;  ///< the one offered
};

/// How values were last entered.
enum class ValueMode { unchanged, common, one_by_one };

struct EditedValues {
    std::vector<double> values;  ///< as they stand, also after Esc
    ValueMode mode = ValueMode::unchanged;
    double common_value = 0;
    bool escaped = false;  ///< the window was left with Esc instead of Enter
};

/// Lets the user give all entries a common value or type them in turn. The screen comes back as it
/// was.
EditedValues srg_edit_variable_values(const ValueWindow& window);

/// The decimals of a value in a field of 7 characters.
int srg_value_decimals(double value);

}  // namespace zem
