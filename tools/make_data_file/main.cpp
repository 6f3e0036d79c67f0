/*
 * Turns a CSV file into a data file from the command line. The words are parsed into input, output
 * and options. The conversion then reads the whole input into memory, checks that the output name
 * may be used, and passes text and target to `import_csv`. Altered numbers come back through a
 * callback while the import runs and do not change the exit status. Faults go to standard error
 * with the place they concern; wrong usage has an exit code of its own.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/files/file_header.hpp"
#include "platform/code_page.hpp"
#include "platform/files.hpp"
#include "tools/make_data_file/csv_import.hpp"

namespace {

constexpr const char* USAGE =
    R"(usage: make_data_file [--double] [--header TEXT] INPUT.csv OUTPUT.ZEM

The first row of the CSV file names the variables. An empty cell is missing data (-9999).
A column of words gets text values, coded 1, 2, ... in the order of their first appearance.
A number that the file would read back otherwise, -9999 as missing or a value below 1E-38 as 0
in 4 bytes, is named with its line and column; the file is written all the same.

An existing OUTPUT is left as it is, unless --replace asks to replace it, and a file that is
no data file is never replaced.

  --double       write 8-byte values in place of 4-byte ones
  --header TEXT  the file header, up to 80 characters
  --replace      replace OUTPUT when it is a data file already
)";
constexpr int USAGE_EXIT_CODE = 2;

struct Arguments {
    std::string input;
    std::string output;
    zem::ImportOptions options;
    bool replace = false;
};

// Options and file names may come in any order, but the first file name is the input and the
// second the output. Empty for wrong usage.
std::optional<Arguments> parse_arguments(const std::vector<std::string>& words) {
    zem::ImportOptions options;
    std::vector<std::string> files;
    bool replace = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--replace") {
            replace = true;
        } else if (words[i] == "--double") {
            // A `--header` that is the last word has no text to take, so it falls through to the
            // test for a leading '-' and counts as wrong usage.
            options.value_size = zem::ValueSize::double_precision;
        } else if (words[i] == "--header" && i + 1 < words.size()) {
            // The increment consumes the next word, so a header text may itself begin with '-'.
            options.header = zem::from_utf8(words[++i]);
        } else if (words[i].starts_with('-')) {
            return std::nullopt;
        } else {
            files.push_back(words[i]);
        }
    }
    if (files.size() != 2) return std::nullopt;
    return Arguments{files.front(), files.back(), options, replace};
}

// Empty when fewer bytes arrive than the size promised, so that a partly read file is never
// imported.
std::optional<std::string> contents_of(const zem::platform::File& file) {
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    if (file.read_at(0, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

int fail(const std::string& place, const std::string& message) {
    std::cerr << place << ": " << message << '\n';
    return EXIT_FAILURE;
}

void report_altered_value(const std::string& input, const zem::AlteredValue& value) {
    std::cerr << input << ": line " << value.line << ", column " << value.column_number << " ("
              << value.column << "): " << value.cell;
    // No value means that the cell reads as missing; the 4-byte explanation below applies only to
    // a cell that still reads as a number.
    if (!value.reads_as) {
        std::cerr << " reads as missing, since it is the missing-value code\n";
        return;
    }
    std::cerr << " reads as " << *value.reads_as
              << " in 4-byte values; --double keeps small values\n";
}

int convert(const Arguments& arguments) {
    const auto input = zem::platform::File::open(arguments.input);
    const auto csv = input ? contents_of(*input) : std::nullopt;
    if (!csv) return fail(arguments.input, "cannot be read");

    const std::string target = zem::from_utf8(arguments.output);
    // The name must survive the way to the code page and back, or the output would get another
    // name than the one asked for.
    if (zem::to_utf8(target) != arguments.output) {
        return fail(arguments.output, "has characters outside code page 437");
    }
    // Comes before the checks on an existing output, so `--replace` cannot get past it.
    if (input->is_named(target)) return fail(arguments.output, "is the input file");
    if (zem::platform::name_taken(target)) {
        // The signature is tested before `--replace` is considered: the option covers data files
        // only.
        if (!zem::dat_has_file_signature(target)) {
            return fail(arguments.output, "exists and is no data file; it is left as it is");
        }
        if (!arguments.replace) {
            return fail(arguments.output, "exists; --replace replaces it");
        }
    }

    zem::ImportOptions options = arguments.options;
    options.on_altered_value = [&](const zem::AlteredValue& value) {
        report_altered_value(arguments.input, value);
    };
    const auto error = zem::import_csv(*csv, target, options);
    if (!error) return EXIT_SUCCESS;
    if (error->line == 0) return fail(arguments.output, error->message);
    return fail(arguments.input + ": line " + std::to_string(error->line), error->message);
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = parse_arguments({argv + 1, argv + argc});
    if (!arguments) {
        std::cerr << USAGE;
        return USAGE_EXIT_CODE;
    }
    return convert(*arguments);
}
