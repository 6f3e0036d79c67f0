#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/console/text/missing_values.hpp"
#include "framework/data/files/bytes.hpp"
#include "platform/files.hpp"

namespace zem {

inline constexpr int MAX_VARIABLES = 300;
inline constexpr int SHORT_NAME_LENGTH = 8;  ///< of a variable or a text value
inline constexpr int LONG_TEXT_LENGTH = 40;  ///< of a long label or the long text of a text value
inline constexpr int FILE_HEADER_LENGTH = 80;
inline constexpr double DEFAULT_MISSING_CODE = -9999.0;

enum class FileType : std::int32_t {
    raw = -9876,
    matrix = -9875,
    selection = -9874,
    transform = -9873,
};

enum class ValueSize { single_precision = 4, double_precision = 8 };

/// A name for one code of a variable.
struct TextValueRecord {
    float code;
    std::string text;       ///< at most 8 characters
    std::string long_text;  ///< at most 40 characters
};

struct Variable {
    std::string name;  ///< at most 8 characters; leading blanks are part of it
    double missing_code = DEFAULT_MISSING_CODE;
    std::int16_t format_word = 0;
    std::string long_label;                    ///< at most 40 characters
    std::vector<TextValueRecord> text_values;  ///< its own, or those of the variable it shares

    /// The missing-data code, or a value that is no finite number.
    bool is_missing(double value) const { return value == missing_code || !std::isfinite(value); }
};

/// All that a raw data file holds besides its cases.
struct DataDescription {
    std::string header;  ///< at most 80 characters
    ValueSize value_size = ValueSize::single_precision;
    int case_name_length = 0;
    std::vector<Variable> variables;
    bool default_missing_codes = false;  ///< the file that was read states none
};

/// Why a file was refused.
struct FileRefusal {
    enum class Reason {
        not_found,
        wrong_type,
        not_a_zem_file,
        too_many_variables,
        empty,
        unreadable
    };

    Reason reason;
    std::int32_t type_found = 0;
    int variables_found = 0;
};

/// An open raw data file whose header and labels have been checked against each other and against
/// the length of the file. Variables and cases are numbered from 1. It shows nothing on the screen.
class DataFile {
public:
    static std::variant<DataFile, FileRefusal> open(std::string_view name);

    /// Takes the place of `fresh`. While their number stays the same, references to the variables
    /// stay valid.
    void replace_with(DataFile fresh);

    const DataDescription& description() const { return description_; }

    /// What the header says. A file that was cut holds fewer, so reserve no memory by it.
    std::int64_t case_count() const { return case_count_; }

    int variable_count() const { return static_cast<int>(description_.variables.size()); }
    const Variable& variable(int number) const { return description_.variables.at(number - 1); }

    /// Whether the name leads to this very file, however it is spelt.
    bool is_named(std::string_view name) const { return file_.is_named(name); }

    /// The bytes of one case record: its name, then its values.
    std::size_t record_size() const;

    /// Fills the buffer with whole records from that case on. Returns how many there were.
    std::size_t read_records(std::int64_t first_case, std::span<char> buffer) const;

    /// The values of a record, widened; `values` has one place per variable.
    void decode_values(std::string_view record, std::span<double> values) const;

    /// The part of `decode_values` that every record needs. False when a value is no finite
    /// number and so may be a missing-value code that needs `restore_missing_codes`.
    bool widen_values(std::string_view record, std::span<double> values) const;

    /// The missing-value codes among values that `widen_values` left as NaN.
    void restore_missing_codes(std::string_view record, std::span<double> values) const;

    /// Without its trailing blanks. Empty when it cannot be read.
    std::optional<std::string> case_name(std::int64_t case_number) const;

private:
    DataFile(platform::File file, DataDescription description, std::int64_t case_count,
             std::int64_t data_start);

    std::int64_t position_of(std::int64_t case_number) const;

    platform::File file_;
    DataDescription description_;
    std::int64_t case_count_;
    std::int64_t data_start_;
};

inline bool DataFile::widen_values(std::string_view record, std::span<double> values) const {
    const auto start = static_cast<std::size_t>(description_.case_name_length);
    if (description_.value_size == ValueSize::double_precision) {
        load_fields<double>(record.substr(start), values);
        return true;
    }
    assert(start + values.size() * sizeof(float) <= record.size());
    const char* fields = record.data() + start;
    // Widened floats cannot overflow a sum, so it is a number unless a value is infinite or NaN.
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = load_field_at<float>(fields + i * sizeof(float));
        sum += values[i];
    }
    return std::isfinite(sum);
}

inline void DataFile::decode_values(std::string_view record, std::span<double> values) const {
    if (!widen_values(record, values)) restore_missing_codes(record, values);
}

/// The text value of a code, and the code of a text value. Codes compare in single precision, a
/// code a few units of the last place from a whole number taken as that number.
const TextValueRecord* dat_find_text_value(const Variable& variable, double code);
std::optional<std::string> dat_lookup_text_value(const Variable& variable, double code);
std::optional<double> dat_lookup_text_code(const Variable& variable, std::string_view text);

/// What a typed text value names: the text value written exactly so, else the one text value that
/// differs from it only in the case of its letters. When several differ from it only in case and
/// none is written so, it names none of them, and `alike` holds them, in the file's order.
struct TypedTextValue {
    std::optional<double> code;
    std::vector<std::string> alike;
};
TypedTextValue dat_match_text_value(const Variable& variable, std::string_view text);

/// The text of a refusal of a text value that `alike` makes ambiguous, at most `width` long.
std::string dat_ambiguous_text_message(std::span<const std::string> alike, std::size_t width);

}  // namespace zem
