/*
 * Builds data files from CSV for the tests and opens them, turning each reported failure into an
 * exception so that a test cannot go on with a bad fixture. Data sets take the same path as
 * literal CSV text once their file is read.
 */
#include "tests/support/data_fixtures.hpp"

#include <stdexcept>
#include <string>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "tests/support/csv_table.hpp"
#include "tests/support/work_folder.hpp"
#include "tools/make_data_file/csv_import.hpp"

namespace zem::test {

void write_data_file(std::string_view name, std::string_view csv, ValueSize value_size) {
    if (const auto error = import_csv(csv, name, {.value_size = value_size})) {
        throw std::runtime_error(std::string(name) + ", line " + std::to_string(error->line) +
                                 ": " + error->message);
    }
}

void write_data_set(std::string_view name, std::string_view data_set, ValueSize value_size) {
    write_data_file(name, read_file(csv_path(data_set)), value_size);
}

void load_data_file(std::string_view name) {
    // The header reader takes no argument, so the name has to be in the session first.
    con_session().data_file_name = name;
    if (!dat_read_file_header()) throw std::runtime_error(std::string(name) + " was refused");
}

}  // namespace zem::test
