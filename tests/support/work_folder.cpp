#include "tests/support/work_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zem::test {

namespace fs = std::filesystem;

WorkFolder::WorkFolder() : outer_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "zem-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
    fs::current_path(path_);
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    fs::current_path(outer_, ignored);
    fs::remove_all(path_, ignored);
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
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + name.string());
}

}  // namespace zem::test
