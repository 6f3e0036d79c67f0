#include "framework/output/sheet/sheet_texts.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "framework/console/text/number_parser.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

/// The formatter is always given all that a double has, so that a figure is rounded only once.
constexpr int DOUBLE_DIGITS = 15;

/// From here on a double no longer counts in ones.
constexpr double LARGEST_COUNT = 1e15;

/// Below it, "E-4" takes less room than the zeros behind the point.
constexpr double SMALLEST_FIXED = 1e-4;

/// A figure is off by at most half a unit in this significant digit.
constexpr int FAITHFUL_DIGITS = 4;

int significant_digits(const ResultsSheetCall& sheet) {
    return sheet.double_precision ? 14 : 7;
}

/// The decimals that give a value other than zero so many significant digits.
int decimals_for_digits(double value, int digits) {
    return std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
}

/// In a wider field where the formatter would give up with stars.
std::string number_text(double value, NumberFormat format) {
    format.digits = DOUBLE_DIGITS;
    for (;; ++format.width) {
        const std::string text = con_format_real(value, format);
        if (text.find('*') == std::string::npos) return std::string(trim(text));
    }
}

std::string fullest_text(double value, int width, int digits) {
    if (value == 0) return number_text(value, {.width = width, .decimals = digits - 1});
    const int decimals = decimals_for_digits(value, digits);
    const int sign = value < 0 ? 1 : 0;
    if (std::abs(value) >= SMALLEST_FIXED) {
        // A fraction takes the room its digits need: four of them after the zeros of .000128.
        const int room = std::abs(value) < 1 ? std::max(width, sign + 1 + decimals) : width;
        return number_text(value, {.width = room, .decimals = decimals});
    }
    const int widest = sign + digits + static_cast<int>(std::string_view(".E-9").size());
    return number_text(
        value,
        {.width = std::min(width, widest), .decimals = decimals, .negative_exponents = true});
}

/// Within half a unit of the value's fourth significant digit. An exact text always is: "2" for 2.
bool reads_as(std::string_view text, double value) {
    const ParsedNumber shown = con_parse_number(text);
    if (shown.error) return false;
    if (shown.value == value) return true;
    const double magnitude = std::abs(value);
    double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - (FAITHFUL_DIGITS - 1));
    // The logarithm of a power of ten may come out a hair low.
    if (unit * std::pow(10.0, FAITHFUL_DIGITS) <= magnitude) unit *= 10;
    // What binary fractions leave of a tie of decimal ones.
    constexpr double TIE_SLACK = 1 + 1e-9;
    return std::abs(shown.value - value) <= unit / 2 * TIE_SLACK;
}

/// From the first digit other than zero to the last before an exponent: 3 in ".0234".
int shown_digits(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find('E'));
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    return static_cast<int>(std::ranges::count_if(mantissa.substr(first), is_digit));
}

int column_decimals(const ResultsSheetCall& sheet, int column) {
    const int room = std::max(0, sheet.cell_width - 2);
    int decimals = std::clamp(sheet.columns[column].decimals.value_or(room), 0, room);
    for (int row = 0; row < std::ssize(sheet.rows); ++row) {
        const double value = sheet.cell(row, column).number().value_or(0);
        // A value that takes an exponent anyway costs the others no decimals.
        const std::optional<int> fitting = con_count_decimals(value, sheet.cell_width, decimals);
        if (value == 0 || !fitting) continue;
        decimals = std::min(*fitting, decimals_for_digits(value, significant_digits(sheet)));
    }
    return decimals;
}

/// A column's shared decimals, unless they would misstate the figure: then its own, with four
/// significant digits. A column whose decimals are fixed keeps them, where it does not read as
/// zero.
std::string figure_text(const ResultsSheetCall& sheet, const SheetColumn& column, double value,
                        int decimals) {
    if (column.p_level) {
        const std::string text =
            con_format_p_level(value, {.width = sheet.cell_width, .decimals = decimals});
        if (text.find('*') == std::string::npos) return std::string(trim(text));
    }
    const std::string text =
        column.whole_numbers && std::abs(value) < LARGEST_COUNT
            ? std::to_string(std::llround(value))
            : number_text(value, {.width = sheet.cell_width, .decimals = decimals});
    if (column.whole_numbers || column.decimals) {
        const bool reads_as_zero = text.find_first_of("123456789") == std::string::npos;
        if (value == 0 || !reads_as_zero) return text;
        return fullest_text(value, sheet.cell_width, significant_digits(sheet));
    }
    if (reads_as(text, value) && shown_digits(text) >= column.least_digits) return text;
    return fullest_text(value, sheet.cell_width, std::max(FAITHFUL_DIGITS, column.least_digits));
}

int longest(std::span<const std::string> texts) {
    std::size_t length = 0;
    for (const std::string& text : texts) {
        length = std::max(length, text.size());
    }
    return static_cast<int>(length);
}

void size_to_fit(TextColumn& column, int least_width) {
    column.width = std::max({least_width, longest(column.heading) + 2, longest(column.cells) + 2});
}

std::vector<std::string> lines_with_text(std::span<const std::string> lines,
                                         std::string_view (*trimmed)(std::string_view)) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (!trimmed(line).empty()) kept.emplace_back(trimmed(line));
    }
    return kept;
}

TextColumn label_column(const ResultsSheetCall& sheet) {
    TextColumn labels{.heading = lines_with_text(sheet.label_heading, trim), .left_aligned = true};
    for (const SheetRow& row : sheet.rows) {
        labels.cells.emplace_back(trim_end(row.label));
    }
    size_to_fit(labels, sheet.least_label_width);
    return labels;
}

TextColumn value_column(const ResultsSheetCall& sheet, int column) {
    const SheetColumn& source = sheet.columns[column];
    if (source.spacer) {
        constexpr int SPACER_WIDTH = 2;
        return {.cells = std::vector<std::string>(sheet.rows.size()), .width = SPACER_WIDTH};
    }
    const int decimals = column_decimals(sheet, column);
    TextColumn texts{.heading =
                         lines_with_text(std::array{source.upper_title, source.lower_title}, trim)};
    for (int row = 0; row < std::ssize(sheet.rows); ++row) {
        const auto& content = sheet.cell(row, column).content();
        if (const double* value = std::get_if<double>(&content)) {
            texts.cells.push_back(figure_text(sheet, source, *value, decimals));
        } else if (const Mark* mark = std::get_if<Mark>(&content)) {
            texts.cells.push_back(
                con_format_real(con_make_missing8(*mark), {.width = sheet.cell_width}));
        } else {
            texts.cells.push_back(std::get<std::string>(content));
            texts.left_aligned |= std::ssize(texts.cells.back()) > sheet.cell_width;
        }
    }
    size_to_fit(texts, std::max(sheet.least_column_width, sheet.cell_width + 2));
    return texts;
}

/// Every heading ends on the line above the cells.
void level_headings(SheetTexts& texts) {
    std::size_t lines = texts.labels.heading.size();
    for (const TextColumn& column : texts.columns) {
        lines = std::max(lines, column.heading.size());
    }
    const auto level = [lines](TextColumn& column) {
        column.heading.insert(column.heading.begin(), lines - column.heading.size(), "");
    };
    level(texts.labels);
    std::ranges::for_each(texts.columns, level);
}

}  // namespace

SheetTexts out_sheet_texts(const ResultsSheetCall& sheet) {
    SheetTexts texts{.titles = lines_with_text(sheet.titles, trim_end),
                     .labels = label_column(sheet),
                     .footnote = sheet.footnote};
    for (int column = 0; column < std::ssize(sheet.columns); ++column) {
        texts.columns.push_back(value_column(sheet, column));
    }
    for (const SheetRow& row : sheet.rows) {
        texts.marked.push_back(row.marked);
    }
    level_headings(texts);
    return texts;
}

std::optional<std::string> out_expanded_cell_text(const ResultsSheetCall& sheet, int row,
                                                  int column, int width) {
    const std::optional<double> value = sheet.cell(row, column).number();
    if (!value || sheet.columns[column].whole_numbers) return std::nullopt;
    return fullest_text(*value, width, significant_digits(sheet));
}

std::string out_sheet_column_name(const SheetColumn& column) {
    const std::string both =
        std::string(trim(column.upper_title)) + " " + std::string(trim(column.lower_title));
    return std::string(trim(both));
}

}  // namespace zem
