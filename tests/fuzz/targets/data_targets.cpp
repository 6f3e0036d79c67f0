/*
 * Feeds arbitrary bytes to the readers of data files, selection files, conditions and CSV text,
 * and puts whatever they accept to use. A run function returns false when the input is refused and
 * throws through require when a promise is broken. Files pass through two fixed names in the
 * current directory, so a run overwrites what the one before it left there. An imported CSV is
 * handed on to the data file check, and a compiled condition from a selection file goes to the
 * same evaluation as one typed as text.
 */
#include <array>
#include <cmath>
#include <limits>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/selection_file.hpp"
#include "tests/fuzz/targets/target.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/work_folder.hpp"
#include "tools/make_data_file/csv_import.hpp"

namespace zem::test {
namespace {

constexpr const char* DATA_NAME = "fuzz.zem";
constexpr const char* SELECTION_NAME = "fuzz.sel";
constexpr int VARIABLES = 3;
// Single precision must stay at index 0: the conditions are compiled and evaluated against the
// description for that entry.
constexpr std::array VALUE_SIZES{ValueSize::single_precision, ValueSize::double_precision};

// Describes three variables, which must agree with VARIABLES. Single precision goes with no case
// names and double precision with names of five characters, so running through both sizes covers
// files with and without names.
DataDescription sample_description(ValueSize size) {
    return {.header = "Trial",
            .value_size = size,
            .case_name_length = size == ValueSize::single_precision ? 0 : 5,
            .variables = {{.name = "TIME", .long_label = "Days in the study"},
                          {.name = "ARM", .text_values = {{1, "YES", "Treated"}, {2, "no", ""}}},
                          {.name = "SEX", .missing_code = 9, .text_values = {{0, "f", "Female"}}}}};
}

// The second case has 9 for SEX, its missing code, so the sample holds a missing value. Names are
// passed for both sizes, even where the description gives them no room.
void write_sample_file(ValueSize size) {
    DataFileWriter writer = DataFileWriter::create(DATA_NAME, sample_description(size)).value();
    require(writer.add_case(std::array{12.5, 1.0, 0.0}, "Ann") &&
                writer.add_case(std::array{-9999.0, 2.0, 9.0}, "Bob") && writer.commit(),
            "the sample is written");
}

void check_labels(const Variable& variable) {
    require(variable.name.size() <= SHORT_NAME_LENGTH, "a name fits its column");
    require(variable.long_label.size() <= LONG_TEXT_LENGTH, "a label fits its column");
    for (const TextValueRecord& value : variable.text_values) {
        require(value.text.size() <= SHORT_NAME_LENGTH, "a text value fits its column");
        require(value.long_text.size() <= LONG_TEXT_LENGTH, "a long text fits its column");
    }
    // The results are dropped: the lookups only have to cope with whatever labels the file held,
    // also when no text value matches.
    dat_lookup_text_value(variable, variable.missing_code);
    dat_lookup_text_code(variable, "YES");
}

// The pass loads the file by its name, not through the parameter, so DATA_NAME must still hold the
// bytes that the parameter was opened from.
void read_every_case(const DataFile& file, bool weighted) {
    FreshSession session;
    session.terminal.queue_keys(std::array{Key::esc});  // for the message about a cut file
    load_data_file(DATA_NAME);
    // The weights come from the last variable, so in the weighted pass they are whatever numbers
    // the input put there.
    dat_weight() = {.on = weighted, .variable = file.variable_count()};
    std::int64_t cases = 0;
    const PassEnd end = dat_for_each_case([&](const Case& next) {
        ++cases;
        require(std::ssize(next.values) == file.variable_count() + 1, "a case has every value");
        require(next.weight > 0 && std::isfinite(next.weight), "a weight is a positive number");
    });
    // Only the unweighted pass is held to the stated count. A file that states 10 cases and yields
    // 7 must not end as complete, and one that yields all 10 must.
    require(weighted || (end == PassEnd::complete) == (cases == file.case_count()),
            "a pass is complete just when it has seen every case");
}

bool run_data_file(std::string_view input) {
    write_file(DATA_NAME, input);
    const auto opened = DataFile::open(DATA_NAME);
    const auto* file = std::get_if<DataFile>(&opened);
    if (file == nullptr) return false;
    require(file->variable_count() <= MAX_VARIABLES, "the variables are within the limit");
    for (const Variable& variable : file->description().variables)
        check_labels(variable);
    // The first and the last name are asked for without a look at the count. With no cases stated,
    // the second call asks for case 0.
    file->case_name(1);
    file->case_name(file->case_count());
    read_every_case(*file, false);
    read_every_case(*file, true);
    return true;
}

Seeds data_file_seeds() {
    Seeds seeds;
    for (const ValueSize size : VALUE_SIZES) {
        write_sample_file(size);
        seeds.push_back(read_file(DATA_NAME));
    }
    return seeds;
}

// Each round gives all variables the same value: 1 is the code of YES in ARM, 0 that of f in SEX,
// and the last is not a number. There is one value more than there are variables because a
// condition may also name V0. The outcome of the test is not checked.
void evaluate(const CompiledCondition& condition) {
    require(dat_is_well_formed(condition, VARIABLES), "an accepted condition is well formed");
    const DataDescription description = sample_description(VALUE_SIZES[0]);
    for (const double value : {0.0, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
        dat_test_case_condition(condition, std::vector<double>(VARIABLES + 1, value),
                                description.variables);
    }
}

bool run_condition(std::string_view input) {
    const auto result = dat_compile_condition(input, sample_description(VALUE_SIZES[0]));
    if (const auto* error = std::get_if<ConditionError>(&result)) {
        // A position equal to the length is allowed, for an error found only at the end: in a text
        // of 4 characters it may be 0 to 4.
        require(error->position >= 0 && error->position <= std::ssize(input),
                "the cursor stays in the text");
        return false;
    }
    evaluate(std::get<CompiledCondition>(result));
    return true;
}

// The first text spells its operators as words and compares with a quoted text value, the second
// uses symbols and a small v. Both must compile against the sample, since selection_file_seeds
// throws on one that is refused.
Seeds condition_seeds() {
    return {"V1=0 OR NOT (V2='YES' OR (V3>0 AND V0<=2))", "~v1<>-0.5 & V2#V3 ! +2.>=V1"};
}

bool run_selection_file(std::string_view input) {
    write_file(SELECTION_NAME, input);
    const auto result = dat_read_selection_file(SELECTION_NAME, VARIABLES);
    const auto* file = std::get_if<SelectionFile>(&result);
    // A selection without a condition counts as refused, as there is nothing to evaluate.
    if (file == nullptr || !file->condition) return false;
    require(file->condition->text.size() <= CONDITION_LENGTH, "the text fits the editor");
    // A condition on variables that the file lacks keeps only its text, to be compiled again.
    if (!file->condition->compiled.postfix.empty()) evaluate(file->condition->compiled);
    return true;
}

// Makes four seeds, two value sizes by two conditions. The data file is written and opened first
// because a selection is written against it.
Seeds selection_file_seeds() {
    Seeds seeds;
    for (const ValueSize size : VALUE_SIZES) {
        write_sample_file(size);
        const auto data = std::get<DataFile>(DataFile::open(DATA_NAME));
        for (const std::string& text : condition_seeds()) {
            const SelectionCondition condition{
                .text = text,
                .compiled =
                    std::get<CompiledCondition>(dat_compile_condition(text, data.description()))};
            require(dat_write_selection_file(SELECTION_NAME, "Young", condition, data),
                    "the selection is written");
            seeds.push_back(read_file(SELECTION_NAME));
        }
    }
    return seeds;
}

// The length of the input picks the value size, so no byte of the CSV is spent on the choice: 10
// bytes give single precision, 11 give double. A true result from import_csv means that the import
// failed.
bool run_csv(std::string_view input) {
    if (import_csv(input, DATA_NAME, {.value_size = VALUE_SIZES[input.size() % 2]})) return false;
    // The file is read whole before run_data_file writes the same bytes back under the same name.
    require(run_data_file(read_file(DATA_NAME)), "an imported file opens");
    return true;
}

// The first text has empty fields, words as values and an exponent. The second starts with a UTF-8
// byte order mark and has quoted fields, doubled quotes and CRLF line ends.
Seeds csv_seeds() {
    return {"time,arm,weight\n1.5,a,1\n,b,2e3\n-7,a,\n",
            "\xEF\xBB\xBF\"Größe in Metern\",\"a,b\"\r\n1,\"a \"\"long\"\" word\"\r\n2,é\r\n"};
}

}  // namespace

std::vector<FuzzTarget> data_targets() {
    return {{"data_file", run_data_file, data_file_seeds},
            {"selection_file", run_selection_file, selection_file_seeds},
            {"condition", run_condition, condition_seeds},
            {"csv", run_csv, csv_seeds}};
}

}  // namespace zem::test
