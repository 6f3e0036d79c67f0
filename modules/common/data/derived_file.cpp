/*
 * Writes a new data file from chosen variables of another file plus added ones. `create` checks
 * the request, describes the target, opens the writer and notes for each kept column its number in
 * the source and its place in the caller's list. `add_case` reads by the number and `add_row` by
 * the place; both fill the front of one reused record, and `write_record` fills the rest and
 * passes it on.
 */
#include "modules/common/data/derived_file.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr int NAME_LENGTH = 8;

/// `kept` are the ascending numbers of the kept variables.
DataDescription description_of(const DataFile& source, const DerivedLayout& layout,
                               std::span<const int> kept) {
    DataDescription description{
        .header = layout.header,
        .value_size = source.description().value_size,
        .case_name_length = layout.case_names ? source.description().case_name_length : 0};
    for (const int number : kept) {
        Variable& variable = description.variables.emplace_back(source.variable(number));
        // Without a replacement in the layout the variable keeps its own format word.
        variable.format_word = layout.kept_format_word.value_or(variable.format_word);
    }
    description.variables.insert(description.variables.end(), layout.new_variables.begin(),
                                 layout.new_variables.end());
    return description;
}

// The span must be sorted: its ends then bound all the numbers, which count from 1, and repeats
// stand side by side. An empty one returns early because it has no front or back.
bool are_distinct_variables(std::span<const int> ascending, const DataFile& source) {
    if (ascending.empty()) return true;
    return ascending.front() >= 1 && ascending.back() <= source.variable_count() &&
           std::ranges::adjacent_find(ascending) == ascending.end();
}

}  // namespace

Variable new_variable(std::string_view name, std::int16_t format_word) {
    // The cut comes after the squeeze, so blanks do not use up any of the 8 characters.
    const std::string letters = out_squeeze_text(name).substr(0, NAME_LENGTH);
    return {.name = right_justified(letters, NAME_LENGTH), .format_word = format_word};
}

std::optional<DerivedFile> DerivedFile::create(std::string_view name, const DataFile& source,
                                               const DerivedLayout& layout) {
    std::vector<int> ascending = layout.kept_variables;
    std::ranges::sort(ascending);
    // Must precede `description_of`, which looks the numbers up in the source, and the writer, so
    // that a refused request never gets as far as the target.
    if (source.is_named(name) || !are_distinct_variables(ascending, source)) return std::nullopt;

    const DataDescription description = description_of(source, layout, ascending);
    std::optional<DataFileWriter> writer = DataFileWriter::create(name, description);
    if (!writer) return std::nullopt;

    std::vector<KeptColumn> kept;
    for (const int variable : ascending) {
        // The search always succeeds, since `ascending` is a sorted copy of the list. Kept
        // variables {7, 3} give the pairs (3, 1) and (7, 0).
        const auto place = std::ranges::find(layout.kept_variables, variable);
        kept.push_back({variable, static_cast<int>(place - layout.kept_variables.begin())});
    }
    return DerivedFile(std::move(*writer), std::move(kept), description.variables.size());
}

DerivedFile::DerivedFile(DataFileWriter writer, std::vector<KeptColumn> kept,
                         std::size_t variable_count)
    : writer_(std::move(writer)), kept_(std::move(kept)), record_(variable_count) {}

bool DerivedFile::add_case(const Case& source_case, std::span<const double> new_values) {
    std::ranges::transform(kept_, record_.begin(),
                           [&](KeptColumn column) { return source_case.value(column.variable); });
    return write_record(new_values, source_case.name);
}

bool DerivedFile::add_row(std::span<const double> values) {
    assert(values.size() == record_.size());
    // Puts the caller's order into the file's: with kept variables {7, 3}, the values (70, 30, 5)
    // become the record (30, 70, 5).
    std::ranges::transform(kept_, record_.begin(),
                           [&](KeptColumn column) { return values[column.place_in_layout]; });
    return write_record(values.subspan(kept_.size()), {});
}

bool DerivedFile::write_record(std::span<const double> new_values, std::string_view case_name) {
    // The new values must fill the tail exactly: too many would run past the record, too few would
    // leave values of the previous case in it.
    assert(kept_.size() + new_values.size() == record_.size());
    std::ranges::copy(new_values, record_.begin() + std::ssize(kept_));
    return writer_.add_case(record_, case_name);
}

}  // namespace zem
