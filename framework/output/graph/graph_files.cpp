#include "framework/output/graph/graph_files.hpp"

#include <cstdint>

#include "platform/files.hpp"

namespace zem {

std::optional<std::string> out_read_graph_file(std::string_view name) {
    constexpr std::int64_t LARGEST_FILE = 16 << 20;
    const std::optional<platform::File> file = platform::File::open(name);
    const std::int64_t size = file ? file->size() : -1;
    if (size < 0 || size > LARGEST_FILE) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (file->read_at(0, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

bool out_write_graph_file(std::string_view name, std::string_view bytes) {
    std::optional<platform::File> file = platform::File::create(name);
    if (!file) return false;
    if (file->write_at(0, bytes)) return true;
    platform::delete_file(name);
    return false;
}

std::optional<std::string> out_free_metafile_name(std::string_view extension) {
    constexpr int NAMES = 10'000;
    for (int number = 0; number < NAMES; ++number) {
        const std::string digits = std::to_string(NAMES + number).substr(1);
        std::string name = "meta" + digits + std::string(extension);
        // A folder of that name takes the name as much as a file does.
        if (!platform::file_exists(name) && !platform::is_directory(name)) return name;
    }
    return std::nullopt;
}

}  // namespace zem
