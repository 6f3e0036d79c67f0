/*
 * Lets the user define a table by typing its factors. type_table asks for their number, then for
 * the levels and label of each, reusing one row for the questions. Answers go straight into
 * spec.typed_factors, which supplies the defaults of a later attempt, while a local list collects
 * the finished factors. That list becomes spec.factors only once the cell count is accepted.
 */
#include "modules/loglinear/setup/typed_table.hpp"

#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/files/data_file.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {
namespace {

constexpr int HINT_ROW = 23;

void show_question(int row, std::string_view question, std::string_view hint) {
    clear_note(row);
    con_put_text(row, ITEM_COLUMN, question);
    con_clear_to_bottom(HINT_ROW);
    con_put_text(HINT_ROW, 1, hint);
}

/// Any whole number; the field starts blank when there is no earlier one.
std::optional<int> edit_count(Position at, std::size_t earlier) {
    // The limits are far wider than the callers accept, so that an unsuitable number comes back to
    // them to be refused.
    constexpr int LARGEST = std::numeric_limits<short>::max();
    return con_edit_number_in_range(
        {.row = at.row, .column = at.column, .width = 3, .message_at = {at.row, 45}},
        earlier > 0 ? std::optional(static_cast<int>(earlier)) : std::nullopt, -LARGEST, LARGEST);
}

std::optional<std::size_t> ask_factor_count(int row, std::size_t earlier) {
    show_question(row, "Number of factors in the table: ", "minimum=2, maximum = 7");
    // The condition tests whether a number came back, not its value: 0 beeps and asks again, Esc
    // ends the loop.
    while (const std::optional<int> count = edit_count({row, 38}, earlier)) {
        if (*count >= 2 && *count <= static_cast<int>(MAX_FACTORS)) return *count;
        con_beep();
    }
    return std::nullopt;
}

bool ask_levels(int row, std::size_t number, Factor& factor) {
    show_question(row, "no. of levels, factor " + std::to_string(number) + ":",
                  "Enter the no. of levels for each factor and a label");
    con_put_text(HINT_ROW + 1, 1, "Enter ");
    con_write_text("<esc>", Colour::highlight);
    con_write_text(" to start over");
    // A number below 2 just asks again, without beep or message.
    while (const std::optional<int> levels = edit_count({row, 32}, factor.codes.size())) {
        if (*levels > static_cast<int>(MAX_FACTOR_LEVELS)) {
            con_put_text(HINT_ROW + 2, 1, "maximum number of levels per factor is 49",
                         Colour::message);
            con_beep();
        } else if (*levels >= 2) {
            // Three levels give the codes 1, 2, 3 in place of earlier ones.
            factor.codes.resize(*levels);
            std::iota(factor.codes.begin(), factor.codes.end(), 1);
            return true;
        }
    }
    return false;
}

bool ask_label(int row, std::size_t number, Factor& factor) {
    show_question(row, "enter label (8 charts.): ", "Enter a 8 character label for this factor");
    con_show_edit_keys(HINT_ROW + 1, 1);
    const std::optional<std::string> label = con_edit_text_field(
        {.row = row, .column = 31, .capacity = SHORT_NAME_LENGTH, .first_key_replaces = true},
        factor.label.empty() ? "factor_" + std::to_string(number) : factor.label);
    // Accepting the suggestion for an unlabelled factor 2 stores FACTOR_2; Esc keeps the earlier
    // label.
    if (label) factor.label = con_to_upper(trim(*label));
    return label.has_value();
}

void refuse_size(int row) {
    show_question(row, "The total number of elements in the table is greater than 2500 (max=2500)",
                  "");
    con_beep();
    con_wait_key_prompt(HINT_ROW + 1, 1);
}

}  // namespace

void type_table(LoglinSpec& spec, int row) {
    const std::optional<std::size_t> count = ask_factor_count(row, spec.factors.size());
    if (!count) return;
    // Esc at the first question has already returned with the earlier table intact.
    spec.factors.clear();
    // Sized for the maximum, not the count, so that answers for later factors survive an attempt
    // with fewer.
    spec.typed_factors.resize(MAX_FACTORS);
    std::vector<Factor> factors;
    for (std::size_t number = 1; number <= *count; ++number) {
        Factor& factor = spec.typed_factors[number - 1];
        if (!ask_levels(row, number, factor) || !ask_label(row, number, factor)) return;
        factors.push_back(factor);
    }
    // Seven factors of 4 levels would make 16384 cells, far beyond the 2500 of the message.
    if (!count_cells(levels_of(factors))) return refuse_size(row);
    spec.factors = std::move(factors);
}

}  // namespace zem::loglinear
