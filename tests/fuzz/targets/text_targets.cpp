/*
 * Feeds arbitrary bytes to the parsers of variable lists, group codes, model formulas and numbers,
 * and to the number formatter. Besides limits on lists and cursor positions, the checks compare
 * two ways to one result: codes and models are written out and parsed again, and numbers are held
 * against strtod. The formatter's target takes its input not as text but as the bytes of a value
 * and its settings.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <set>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/number_parser.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "modules/common/dialogs/code_text.hpp"
#include "modules/common/dialogs/list_text.hpp"
#include "modules/loglinear/stats/model_syntax.hpp"
#include "tests/fuzz/targets/target.hpp"

namespace zem::test {
namespace {

constexpr int VARIABLES = 30;
constexpr int LONGEST_LIST = 12;

// The cursor may stand just behind the last character, so a position equal to the length is
// allowed.
void check_cursor(std::int64_t position, std::string_view text) {
    require(position >= 0 && position <= std::ssize(text), "the cursor stays in the text");
}

void check_list(const std::vector<int>& numbers, int lowest, int highest) {
    require(std::ssize(numbers) <= LONGEST_LIST, "the list is within its limit");
    for (const int number : numbers)
        require(number >= lowest && number <= highest, "every number is within its range");
}

// A set drops repeats, so the sizes differ just when a number occurs twice: 4, 7, 4 makes a set of
// 2 from 3 numbers.
bool all_different(const std::vector<int>& numbers) {
    return std::set(numbers.begin(), numbers.end()).size() == numbers.size();
}

bool run_variable_list(std::string_view input) {
    std::string text(input);
    const auto result = dat_parse_variable_list(text, VARIABLES, LONGEST_LIST);
    if (const auto* error = std::get_if<VariableListError>(&result)) {
        check_cursor(error->position, text);
        return false;
    }
    check_list(std::get<std::vector<int>>(result), 1, VARIABLES);
    return true;
}

bool run_two_lists(std::string_view input) {
    // Stands for the list that is already chosen. Whether the input plays the first or the second
    // list depends on its length, even or odd.
    constexpr std::array OTHER_LIST{4, 20};
    const WhichList list = input.size() % 2 == 0 ? WhichList::first : WhichList::second;
    ParsedList parsed = parse_list_text(input, {list, VARIABLES, LONGEST_LIST, OTHER_LIST});
    // Checked with or without an error, since the result carries both the variables and the error.
    // In run_variable_list it is one or the other.
    check_list(parsed.variables, 1, VARIABLES);
    if (parsed.error) check_cursor(parsed.error->position, input);
    // With the other list added, a single test finds both a number repeated in the input and one
    // that the other list already has.
    parsed.variables.insert(parsed.variables.end(), OTHER_LIST.begin(), OTHER_LIST.end());
    require(all_different(parsed.variables), "no variable is chosen twice");
    return !parsed.error;
}

// Serves two targets. Neither text covers 4 or 20, which run_two_lists has already given to the
// other list. The second reaches both ends of the range, 1 and 30.
Seeds list_seeds() {
    return {"5 7-9 2", "1-3 28-30 11"};
}

bool run_group_codes(std::string_view input) {
    constexpr CodeLimits LIMITS{.most_groups = LONGEST_LIST, .largest_code = 32000};
    const ParsedCodes parsed = parse_code_text(input, LIMITS);
    check_list(parsed.codes, -LIMITS.largest_code, LIMITS.largest_code);
    require(all_different(parsed.codes), "no code is chosen twice");
    if (parsed.error) check_cursor(parsed.error->position, input);
    // Holds also for the codes returned beside an error. The vectors are compared whole, so the
    // order must survive as well as the codes.
    require(parse_code_text(code_list_text(parsed.codes), LIMITS).codes == parsed.codes,
            "the codes are offered again as they were");
    return !parsed.error;
}

Seeds group_code_seeds() {
    return {"1 3 5-7", "~3-~1 32000 *"};
}

bool run_model(std::string_view input) {
    using namespace loglinear;
    constexpr std::size_t FACTORS = 5;
    const auto result = parse_model_formula(input, FACTORS);
    if (const auto* error = std::get_if<FormulaError>(&result)) {
        // The limit is the length of the field, not that of the input, which may be longer.
        require(error->position < MAX_FORMULA_LENGTH, "the cursor stays in the field");
        return false;
    }
    const auto& model = std::get<Model>(result);
    // An accepted model that cannot be written, or whose text is then refused, makes value or get
    // throw and so counts as a failure too.
    const std::string offered = format_model_formula(model).value().text;
    require(std::get<Model>(parse_model_formula(offered, FACTORS)) == model,
            "the model is offered again as it was");
    return true;
}

Seeds model_seeds() {
    return {"123 134 15", "12,21345, 4\r"};
}

bool run_number_parser(std::string_view input) {
    // The results of these four calls are dropped: they only have to cope with the input. The
    // checks below apply to the default settings.
    out_read_int_field(input);
    out_read_long_field(input);
    con_parse_number(input, {.integer = true});
    con_parse_number(input, {.skip_blanks = false, .exponent = false});
    const ParsedNumber parsed = con_parse_number(input);
    require(parsed.end <= input.size(), "reading stops inside the text");
    if (parsed.error) return false;
    require(std::isfinite(parsed.value), "a number is finite");
    // Copied up to where the parser stopped, so strtod gets a terminated string and cannot read on
    // into what follows.
    const std::string read(input.substr(0, parsed.end));
    char* end = nullptr;
    const double expected = std::strtod(read.c_str(), &end);
    // The values are compared, without tolerance, only when strtod used the whole text. If it
    // stopped earlier, the parser has read a form that strtod does not know, and there is nothing
    // to compare.
    require(end != read.c_str() + read.size() || parsed.value == expected, "strtod agrees");
    return true;
}

Seeds number_parser_seeds() {
    return {"-12.5e-3", "  +.75", "2147483647", "1E30"};
}

/// The input of the formatter's target, in which any bytes mean something.
struct FormatCase {
    // The double is followed by eight single bytes, which leaves no padding. A new member should
    // keep it so, because the struct is converted to and from plain bytes.
    double value;
    std::uint8_t width;
    std::uint8_t decimals;
    std::array<std::uint8_t, 6> switches;
};
using FormatBytes = std::array<char, sizeof(FormatCase)>;

NumberFormat format_of(const FormatCase& input) {
    const auto on = [&](std::size_t index) { return input.switches.at(index) % 2 != 0; };
    // The remainders bring any byte into range: the width is 1 to 24, so byte 8 gives 9 and byte
    // 24 gives 1, and the decimals are 0 to 15. A switch is on when its byte is odd.
    return {.width = 1 + input.width % 24,
            .decimals = input.decimals % 16,
            .always_signed = on(0),
            .whole_without_point = on(1),
            .fractions_fill_width = on(2),
            .zero_filled = on(3),
            .negative_exponents = on(4),
            .digits = on(5) ? 7 : 14};
}

bool run_number_format(std::string_view input) {
    FormatBytes bytes{};
    // A short input leaves the remaining bytes zero, and a long one is cut.
    input.copy(bytes.data(), bytes.size());
    const auto given = std::bit_cast<FormatCase>(bytes);
    const NumberFormat format = format_of(given);
    const std::string text = con_format_real(given.value, format);
    // The integer formatter gets the 64 bits of the value read as an integer, so it meets very
    // large and negative numbers as well.
    for (const std::string& shown :
         {text, con_format_real_auto(given.value, format),
          con_format_integer(std::bit_cast<std::int64_t>(given.value), format)}) {
        require(std::ssize(shown) == format.width, "a number fills its field exactly");
    }
    con_count_decimals(given.value, format.width, format.decimals);

    char* end = nullptr;
    // The text may differ from the value by half of the value, or by 0.5 if that is more: 99999.96
    // may be shown as 50000, and 0.3 as 0. Both are halved before the subtraction so that two huge
    // numbers of opposite sign do not overflow. A text that reads as infinite passes.
    const double shown = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    // However few digits there is room for, the first is right.
    require(std::abs(shown / 2 - given.value / 2) <= std::max(0.25, std::abs(given.value) / 4) ||
                std::isinf(shown),
            "the text is near the value");
    return true;
}

Seeds number_format_seeds() {
    Seeds seeds;
    for (const double value : {0.0, -0.09503, 99999.96, 1e30, -1e-300}) {
        // Width byte 8 and decimals byte 3 give a field of 9 with 3 decimals. The switches are all
        // off, which also means 14 digits.
        const auto bytes = std::bit_cast<FormatBytes>(FormatCase{value, 8, 3, {}});
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

}  // namespace

std::vector<FuzzTarget> text_targets() {
    return {{"variable_list", run_variable_list, list_seeds},
            {"two_lists", run_two_lists, list_seeds},
            {"group_codes", run_group_codes, group_code_seeds},
            {"model", run_model, model_seeds},
            {"number_parser", run_number_parser, number_parser_seeds},
            {"number_format", run_number_format, number_format_seeds}};
}

}  // namespace zem::test
