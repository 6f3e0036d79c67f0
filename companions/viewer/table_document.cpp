/*
 * Lays a data file out as a table: a label with the case number and perhaps its name, then as many
 * variables as fit the screen. The constructor fixes the widths once, and heading and line share
 * them, so titles stand over their values. Records are read one at a time, when a line is asked
 * for.
 */
#include "companions/viewer/table_document.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"

namespace zem::viewer {
namespace {

constexpr int VALUE_WIDTH = 11;
constexpr int COLUMN_WIDTH = VALUE_WIDTH + 1;
constexpr int LONGEST_CASE_NAME = 20;
constexpr std::string_view CASE_TITLE = "case";

int number_width(const DataFile& file) {
    return static_cast<int>(std::max(CASE_TITLE.size(), std::to_string(file.case_count()).size()));
}

// The 1 is the blank before the name. 0 means that the file has no case names, which case_label
// sees from label_width_ being equal to number_width_.
int name_width(const DataFile& file) {
    const int length = file.description().case_name_length;
    return length == 0 ? 0 : 1 + std::min(length, LONGEST_CASE_NAME);
}

// "2.500" becomes "2.5", "3.000" becomes "3" and "-.000" becomes "0". A number with an exponent or
// without a point is left alone, as its zeros count.
std::string without_trailing_zeros(std::string number) {
    const bool plain_decimal = number.find('.') != std::string::npos &&
                               number.find_first_not_of("-.0123456789") == std::string::npos;
    if (!plain_decimal) return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number.empty() || number == "-" ? "0" : number;
}

}  // namespace

// Each width builds on the one before, so the members must stay declared in this order, file_
// first. On 80 columns a label of 4 leaves 76 / 12 = 6 variables.
TableDocument::TableDocument(DataFile file)
    : file_(std::move(file)),
      number_width_(number_width(file_)),
      label_width_(number_width_ + name_width(file_)),
      columns_(std::min(file_.variable_count(), (SCREEN_COLUMNS - label_width_) / COLUMN_WIDTH)) {}

std::vector<std::string> TableDocument::heading(int shift) const {
    std::string numbers = padded("", label_width_);
    std::string names = padded(right_justified(CASE_TITLE, number_width_), label_width_);
    // Variables are numbered from 1: shift 2 with 6 columns shows 3 to 8.
    for (int number = shift + 1; number <= shift + columns_; ++number) {
        numbers += con_format_integer(number, COLUMN_WIDTH);
        names += right_justified(trim(file_.variable(number).name), COLUMN_WIDTH);
    }
    return {file_.description().header, numbers, names};
}

std::string TableDocument::line(std::int64_t index, int shift) const {
    std::string text = case_label(index + 1);
    std::string record(file_.record_size(), '\0');
    if (file_.read_records(index + 1, record) != 1) return text + " cannot be read";

    std::vector<double> values(file_.description().variables.size());
    file_.decode_values(record, values);
    for (int number = shift + 1; number <= shift + columns_; ++number) {
        const double value = values[static_cast<std::size_t>(number - 1)];
        text += right_justified(cell(file_.variable(number), value), COLUMN_WIDTH);
    }
    return text;
}

std::string TableDocument::case_label(std::int64_t case_number) const {
    std::string label = con_format_integer(case_number, number_width_);
    if (label_width_ > number_width_) label += ' ' + file_.case_name(case_number).value_or("");
    return padded(label, label_width_);
}

std::string TableDocument::cell(const Variable& variable, double value) const {
    // Missing comes first, so that its code shows neither as a text value nor as a number.
    if (variable.is_missing(value)) return "--";
    if (const auto text = dat_lookup_text_value(variable, value)) return *text;
    // Asks for about as many digits as the stored precision holds; more would show rounding noise
    // such as 0.1000000015.
    const bool single = file_.description().value_size == ValueSize::single_precision;
    return without_trailing_zeros(con_format_real(value, {.width = VALUE_WIDTH,
                                                          .decimals = VALUE_WIDTH - 1,
                                                          .left_justified = true,
                                                          .whole_without_point = true,
                                                          .negative_exponents = true,
                                                          .digits = single ? 7 : 14}));
}

}  // namespace zem::viewer
