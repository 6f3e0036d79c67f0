#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Names are code page 437 text in which "/" and "\" both separate. The exact name is tried first,
/// then a match that ignores case.
namespace zem::platform {

enum class Access { read, read_write };

/// An open file, closed with its owner.
class File {
public:
    static std::optional<File> open(std::string_view name, Access access = Access::read);

    /// A new file, or an existing one cut to length 0.
    static std::optional<File> create(std::string_view name);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    /// The number of bytes read: fewer than asked at the end of the file or after a failure.
    std::size_t read_at(std::int64_t position, std::span<char> bytes) const;

    /// False unless every byte was written.
    [[nodiscard]] bool write_at(std::int64_t position, std::string_view bytes);

    [[nodiscard]] bool truncate(std::int64_t size);

    std::int64_t size() const;

    /// Whether the name leads to this very file, however it is spelt.
    bool is_named(std::string_view name) const;

private:
    friend class Replacement;
    explicit File(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

/// A file written beside its target that takes the target's place only when it is complete.
/// Dropped without `commit`, it leaves the target as it was and nothing else behind.
class Replacement {
public:
    /// Whether a link of the target's name is followed to the file it leads to, or is itself
    /// replaced by the new file.
    enum class Links { follow, replace };

    static std::optional<Replacement> begin(std::string_view target, Links links = Links::follow);

    Replacement(Replacement&& other) noexcept;
    Replacement& operator=(Replacement&&) = delete;
    ~Replacement();

    File& file() { return file_; }

    /// Whether to wait until the disk has the file, so that it survives a power failure too.
    enum class Flush { wait, skip };

    /// Puts the file in the target's place.
    [[nodiscard]] bool commit(Flush flush = Flush::wait);

private:
    Replacement(File file, std::string temporary, std::string target);

    File file_;
    std::string temporary_;
    std::string target_;
};

bool file_exists(std::string_view name);

/// Whether anything stands under the name: a file, a folder, or a link, even one that leads
/// nowhere.
bool name_taken(std::string_view name);
bool is_directory(std::string_view name);
bool same_file(std::string_view first, std::string_view second);

/// `same_file`, or, when neither exists yet, whether both names lead to the same place.
bool same_file_or_place(std::string_view first, std::string_view second);

/// A plain file that may be run and begins as a program does.
bool is_program(std::string_view name);
bool delete_file(std::string_view name);
bool rename_file(std::string_view from, std::string_view to);

/// The names of the plain files that match a pattern with "*" and "?" in its last component,
/// ignoring case. "*.*" also matches a name without a point.
std::vector<std::string> find_files(std::string_view pattern);

/// An I/O error of the operating system. A full disk or a missing file is none.
struct DeviceError {
    int code;  ///< as DOS numbers them: 0x0A write fault, 0x0B read fault, 0x0C general failure
};

/// The handler answers true to try the operation again.
void set_device_error_handler(std::function<bool(const DeviceError&)> handler);

}  // namespace zem::platform
