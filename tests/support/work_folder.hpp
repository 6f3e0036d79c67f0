#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zem::test {

/// An empty folder that is the current directory for a scope.
class WorkFolder {
public:
    WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path outer_;
    std::filesystem::path path_;
};

/// Throws when the file is not there.
std::string read_file(const std::filesystem::path& name);
void write_file(const std::filesystem::path& name, std::string_view bytes);

/// In UTF-8 with plain line ends. A page ends with a line end and a form feed.
std::string read_listing(const std::filesystem::path& name);

}  // namespace zem::test
