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
    // Whatever the name leads to now, a link or a file of another kind, it is replaced by a new
    // file of its own and never written through.
    std::optional<platform::Replacement> file =
        platform::Replacement::begin(name, platform::Replacement::Links::replace);
    return file && file->file().write_at(0, bytes) &&
           file->commit(platform::Replacement::Flush::skip);
}

std::optional<std::string> out_free_metafile_name(std::string_view extension) {
    constexpr int NAMES = 10'000;
    for (int number = 0; number < NAMES; ++number) {
        const std::string digits = std::to_string(NAMES + number).substr(1);
        std::string name = "meta" + digits + std::string(extension);
        // A folder or a link of that name, even one that leads nowhere, takes the name as much as
        // a file does.
        if (!platform::name_taken(name)) return name;
    }
    return std::nullopt;
}

}  // namespace zem
