/*
 * Builds one help file from a text file, both named on the command line. The text is read whole
 * and laid out in memory before the target is touched, so a faulty text leaves the old help file
 * alone. Failures travel as exceptions to `main`, which prints them after the source name.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/files.hpp"
#include "tools/make_help_file/help_file.hpp"

namespace {

void convert(const std::filesystem::path& source, const std::filesystem::path& target) {
    const std::ifstream input(source);
    if (!input) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << input.rdbuf();

    // The target's name alone chooses the layout, and it must match exactly, capitals included.
    const bool general = target.filename() == "ZEM.HLP";
    const std::string bytes =
        zem::make_help_file(text.str(), general ? zem::HelpKind::general : zem::HelpKind::module);
    // The old help file stays whole until the new one is complete.
    std::optional<zem::platform::Replacement> output =
        zem::platform::Replacement::begin(target.string());
    // Evaluated left to right: `commit` is reached only after the write has succeeded.
    if (!output || !output->file().write_at(0, bytes) || !output->commit()) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: make_help_file TEXT HELP_FILE\n";
        return EXIT_FAILURE;
    }
    try {
        convert(argv[1], argv[2]);
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
