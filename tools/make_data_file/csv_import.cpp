/*
 * Turns CSV text into a data file in two passes over the same text. The first, survey, checks
 * every cell and gives each word of a column a numeric code; the second, write_cases, converts the
 * cells again with those columns and writes them. Two passes are needed because the file's
 * description, with all words, comes before the first case. Faults in the text are thrown as
 * BadLine during the first pass, and import_csv adds the line number that the reader had reached.
 */
#include "tools/make_data_file/csv_import.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "framework/console/text/text.hpp"
#include "framework/data/files/data_file_writer.hpp"

namespace zem {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t MAX_WORDS = 700;  // as many long texts as one variable has room for

/// What is wrong with the line being read. It does not leave this file.
struct BadLine {
    std::string message;
};

/// The rows of a CSV text. A cell may be quoted, with "" for a quote, but not over a line end.
class CsvRows {
public:
    explicit CsvRows(std::string_view text) : rest_(text) {
        if (rest_.starts_with(BYTE_ORDER_MARK)) rest_.remove_prefix(BYTE_ORDER_MARK.size());
    }

    /// False at the end of the text.
    bool next() {
        if (rest_.empty()) return false;
        std::string_view line = rest_.substr(0, rest_.find('\n'));
        // The last line may lack a line end, and then size() + 1 would go past the text.
        rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Counted before the split, so that an unclosed quote is reported on its own line.
        ++line_;
        split(line);
        return true;
    }

    /// Passes over blank lines, unless a blank line is a whole row.
    bool next_case(std::size_t columns) {
        while (next()) {
            // This test comes first so that with a single column a blank line is a case with a
            // missing value. With more columns a blank line gives one empty cell and is skipped.
            if (cells_.size() == columns) return true;
            if (cells_.size() == 1 && trim(cells_.front()).empty()) continue;
            throw BadLine{"expected " + std::to_string(columns) + " cells, found " +
                          std::to_string(cells_.size())};
        }
        return false;
    }

    std::int64_t line() const { return line_; }
    std::size_t size() const { return cells_.size(); }
    // The result views cells_, so it holds only until the next row is read. Blanks are trimmed
    // after the quotes are gone, so those just inside quotes are lost too.
    std::string_view cell(std::size_t index) const { return trim(cells_[index]); }

private:
    void split(std::string_view line) {
        // There is at least one cell, even for an empty line.
        cells_.assign(1, {});
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == ',' && !quoted) {
                cells_.emplace_back();
            } else if (line[i] != '"') {
                // A comma gets here only inside quotes. The cell "Paris, ""Texas""" gives Paris,
                // "Texas": each doubled quote adds one and skips its twin, and the last quote
                // closes the cell.
                cells_.back() += line[i];
            } else if (quoted && line.substr(i + 1).starts_with('"')) {
                cells_.back() += line[++i];
            } else {
                quoted = !quoted;
            }
        }
        if (quoted) throw BadLine{"a quote is not closed"};
    }

    std::string_view rest_;
    std::int64_t line_ = 0;
    std::vector<std::string> cells_;
};

/// Empty for a word.
std::optional<double> number_in(std::string_view cell, ValueSize value_size) {
    std::string_view digits = cell;
    // std::from_chars takes no leading plus, so the sign is removed here and a minus applied at
    // the end. The test of the first character keeps "inf" and "nan", which from_chars would
    // accept, as words.
    if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
    if (digits.empty() || !(is_digit(digits.front()) || digits.front() == '.')) return std::nullopt;

    double value = 0;
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result read = std::from_chars(digits.data(), end, value);
    // A cell that parses only in part, such as "1O", is a word, so this test must come before the
    // one for range.
    if (read.ptr != end) return std::nullopt;
    // The sign is already gone, so this one comparison covers large negative numbers as well.
    const bool too_large =
        value_size == ValueSize::single_precision && value > std::numeric_limits<float>::max();
    if (read.ec != std::errc{} || too_large) throw BadLine{std::string(cell) + " is out of range"};
    return cell.starts_with('-') ? -value : value;
}

struct Naming {
    std::string name;
    std::string long_form;  ///< empty when the name says it all
};

Naming naming_of(std::string_view cell) {
    // Converted first, so that the lengths are those of the text as stored and a cut cannot split
    // a UTF-8 sequence. "Place of birth" gives the name "Place of" and keeps the whole as its long
    // form, itself cut at LONG_TEXT_LENGTH.
    const std::string text = from_utf8(cell);
    if (text.size() <= SHORT_NAME_LENGTH) return {text, {}};
    return {std::string(trim_end(text.substr(0, SHORT_NAME_LENGTH))),
            text.substr(0, LONG_TEXT_LENGTH)};
}

/// A variable, with the text values that its cells have brought so far.
class Column {
public:
    Column(std::string_view title, ValueSize value_size) : title_(title), value_size_(value_size) {
        if (title.empty()) throw BadLine{"a variable has no name"};
        const Naming naming = naming_of(title);
        variable_.name = naming.name;
        variable_.long_label = naming.long_form;
    }

    double value_of(std::string_view cell) {
        // Empty cells return before the check for mixing, so they fit columns of numbers and of
        // words alike.
        if (cell.empty()) return DEFAULT_MISSING_CODE;
        const std::optional<double> number = number_in(cell, value_size_);
        // A number is refused once the column has a word, and a word once it has a number. A
        // column is therefore of one kind, and has_numbers_ stays true after its first number.
        if (number ? !codes_.empty() : has_numbers_) {
            throw BadLine{title_ + " holds both numbers and words, at " + std::string(cell)};
        }
        has_numbers_ = number.has_value();
        return number ? *number : code_of(cell);
    }

    const Variable& variable() const { return variable_; }
    const std::string& title() const { return title_; }
    bool holds_numbers() const { return has_numbers_; }

private:
    float code_of(std::string_view word) {
        // Known words return here, so the second pass gets the codes of the first and adds none.
        if (const auto known = codes_.find(word); known != codes_.end()) return known->second;
        if (codes_.size() == MAX_WORDS) throw BadLine{title_ + " has too many different words"};
        const Naming naming = naming_of(word);
        // The data file tells words apart by their short names, so two that shorten alike are
        // refused.
        if (dat_lookup_text_code(variable_, naming.name)) {
            throw BadLine{std::string(word) + " shares its first 8 characters with another word"};
        }
        // Codes run from 1 in order of first appearance, and a float holds such small whole
        // numbers exactly. text_values and codes_ must grow together.
        const auto code = static_cast<float>(codes_.size() + 1);
        variable_.text_values.push_back({code, naming.name, naming.long_form});
        codes_.emplace(word, code);
        return code;
    }

    std::string title_;
    ValueSize value_size_;
    Variable variable_;
    std::map<std::string, float, std::less<>> codes_;
    bool has_numbers_ = false;
};

/// Checks every cell and collects the words, which the data file holds before its first case.
std::vector<Column> survey(CsvRows& rows, ValueSize value_size) {
    if (!rows.next()) throw BadLine{"there is no row of variable names"};
    if (rows.size() > MAX_VARIABLES) {
        throw BadLine{"more than " + std::to_string(MAX_VARIABLES) + " variables"};
    }
    std::vector<Column> columns;
    for (std::size_t i = 0; i < rows.size(); ++i)
        columns.emplace_back(rows.cell(i), value_size);

    if (!rows.next_case(columns.size())) throw BadLine{"there are no cases"};
    do {
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].value_of(rows.cell(i));
    } while (rows.next_case(columns.size()));
    return columns;
}

/// Empty when the file reads the value back as it is, allowing for rounding, else what it reads
/// back: the missing-data code (an empty reading) or a number that has lost its digits.
std::optional<std::optional<double>> altered(double value, ValueSize value_size) {
    // Takes the value through 4 bytes and back, as the file would: -9999.0001 comes back as -9999,
    // which is the missing-data code.
    const double stored = value_size == ValueSize::single_precision
                              ? con_real4_to_real8(con_real8_to_real4(value))
                              : value;
    // An empty inner optional, not std::nullopt, which would mean that the value is unchanged.
    if (stored == DEFAULT_MISSING_CODE) return std::optional<double>();
    // Below the smallest normal float, digits are lost or the value becomes 0. A true 0 is exact
    // and passes.
    if (value != 0 && std::abs(stored) < std::numeric_limits<float>::min() &&
        value_size == ValueSize::single_precision) {
        return std::optional(stored);
    }
    return std::nullopt;
}

bool write_cases(std::string_view csv, std::span<Column> columns, std::string_view target,
                 const ImportOptions& options) {
    DataDescription description{.header = options.header, .value_size = options.value_size};
    for (const Column& column : columns)
        description.variables.push_back(column.variable());
    auto writer = DataFileWriter::create(target, description);
    if (!writer) return false;

    CsvRows rows(csv);
    // Skips the row of names, which the columns already hold.
    rows.next();
    std::vector<double> values(columns.size());
    while (rows.next_case(columns.size())) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            values[i] = columns[i].value_of(rows.cell(i));
            // Codes of words and the missing code of an empty cell are intended, so only numbers
            // that were typed are compared.
            if (!columns[i].holds_numbers() || rows.cell(i).empty()) continue;
            if (const auto reading = altered(values[i], options.value_size)) {
                options.on_altered_value({.line = rows.line(),
                                          .column_number = i + 1,
                                          .column = columns[i].title(),
                                          .cell = std::string(rows.cell(i)),
                                          .reads_as = *reading});
            }
        }
        if (!writer->add_case(values)) return false;
    }
    // Reached only when every case was added; a failure before this returns without a commit.
    return writer->commit();
}

}  // namespace

std::optional<ImportError> import_csv(std::string_view csv, std::string_view target,
                                      const ImportOptions& options) {
    CsvRows rows(csv);
    std::vector<Column> columns;
    try {
        columns = survey(rows, options.value_size);
    } catch (const BadLine& bad) {
        return ImportError{std::max<std::int64_t>(rows.line(), 1), bad.message};
    }
    if (!write_cases(csv, columns, target, options)) return ImportError{0, "cannot be written"};
    return std::nullopt;
}

}  // namespace zem
