/*
 * Gives tests a temporary current directory, a PATH that starts with substitute programs, and
 * whole-file reading and writing. Both folder classes change state of the whole process and put it
 * back in their destructors, so nested objects must end in reverse order.
 */
#include "tests/support/work_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/code_page.hpp"

namespace zem::test {

namespace fs = std::filesystem;

WorkFolder::WorkFolder() : outer_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "zem-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so name must be a modifiable buffer.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
    fs::current_path(path_);
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    // Goes back before removing the folder. The error_code overloads keep file system errors from
    // being thrown out of the destructor.
    fs::current_path(outer_, ignored);
    fs::remove_all(path_, ignored);
}

// The path is made absolute so that PATH still holds after a change of directory.
ProgramFolder::ProgramFolder(std::string_view rest_of_path)
    : path_(fs::absolute("programs")), outer_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    fs::create_directory(path_);
    setenv("PATH", (path_.string() + ":" + std::string(rest_of_path)).c_str(), 1);
}

ProgramFolder::~ProgramFolder() {
    setenv("PATH", outer_path_.c_str(), 1);
}

void ProgramFolder::write(const std::string& name, std::string_view commands) const {
    const fs::path program = path_ / name;
    write_file(program, "#!/bin/sh\n" + std::string(commands) + "\n");
    fs::permissions(program, fs::perms::owner_all);
}

std::string read_file(const fs::path& name) {
    const std::ifstream file(name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write_file(const fs::path& name, std::string_view bytes) {
    std::ofstream file(name, std::ios::binary);
    // The flush comes before the check so that a failed write shows in the stream state.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + name.string());
}

std::string read_listing(const std::filesystem::path& name) {
    std::string text;
    for (const char byte : read_file(name)) {
        if (byte == '\r') continue;
        // Bytes are converted one by one, which suits a code page of one byte per character.
        // "a\r\fb" becomes "a\n\fb".
        text += byte == '\n' ? "\n" : byte == '\f' ? "\n\f" : to_utf8({&byte, 1});
    }
    return text;
}

}  // namespace zem::test
