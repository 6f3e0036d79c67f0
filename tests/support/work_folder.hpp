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

/// A folder of stand-ins for programs, first along PATH for a scope. The programs never look for
/// one in the working folder.
class ProgramFolder {
public:
    /// The folders that come after it along PATH.
    explicit ProgramFolder(std::string_view rest_of_path = "/usr/bin:/bin");
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    ~ProgramFolder();

    /// A shell script under that name.
    void write(const std::string& name, std::string_view commands) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string outer_path_;
};

/// Throws when the file is not there.
std::string read_file(const std::filesystem::path& name);
void write_file(const std::filesystem::path& name, std::string_view bytes);

/// In UTF-8 with plain line ends. A page ends with a line end and a form feed.
std::string read_listing(const std::filesystem::path& name);

}  // namespace zem::test
