/*
 * Reads, writes, replaces and finds files through POSIX calls. Callers' names pass through
 * `native_path` before a system call sees them. A `File` owns one descriptor, and its opening,
 * reading, writing and truncating run inside `persist`, which puts a device error to the one
 * shared handler. A `Replacement` wraps a `File` on a temporary neighbour of the target: write
 * through `file`, then call `commit` to rename it into place.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/code_page.hpp"
#include "platform/posix/native_path.hpp"

namespace zem::platform {
namespace {

using Status = struct stat;

constexpr DeviceError WRITE_FAULT{0x0A};
constexpr DeviceError READ_FAULT{0x0B};
constexpr DeviceError GENERAL_FAILURE{0x0C};
// The umask still takes bits away: 0666 under umask 022 makes a file 0644.
constexpr mode_t NEW_FILE_MODE = 0666;

std::function<bool(const DeviceError&)> device_error_handler;

/// Repeats a system call while it is interrupted or the user asks for another try.
template <typename Call>
auto persist(DeviceError error, Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        // errno counts only after a negative result. EINTR is tried again without asking; of the
        // rest, only EIO reaches the handler, so ENOSPC goes straight back to the caller.
        if (errno == EINTR) continue;
        if (errno != EIO || !device_error_handler || !device_error_handler(error)) return result;
    }
}

// Follows links, so a link that leads nowhere gives nothing, as does any other failure of stat.
std::optional<Status> status_of_path(const std::string& path) {
    Status status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::optional<Status> status_of_descriptor(int descriptor) {
    Status status{};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return status;
}

bool is_plain_file(const std::string& path) {
    const auto status = status_of_path(path);
    return status && S_ISREG(status->st_mode);
}

// Inode numbers repeat from one file system to the next, so the device must agree too. Two missing
// files are not identical.
bool identical(const std::optional<Status>& first, const std::optional<Status>& second) {
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

/// Negative after a failure. Folders and pipes have no positions, so they do not open.
int open_path(const std::string& path, int flags) {
    // Asked before opening, because opening a pipe can wait for its other end.
    const auto status = status_of_path(path);
    if (status && (S_ISDIR(status->st_mode) || S_ISFIFO(status->st_mode))) return -1;
    return persist(GENERAL_FAILURE, [&] {
        return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE);
    });
}

/// A link stays a link when the file behind it is replaced.
std::string behind_links(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

}  // namespace

std::optional<File> File::open(std::string_view name, Access access) {
    const int descriptor = open_path(native_path(name), access == Access::read ? O_RDONLY : O_RDWR);
    if (descriptor < 0) return std::nullopt;
    return File(descriptor);
}

// O_TRUNC empties an existing file at once, before anything new is written; a `Replacement` keeps
// the old content until `commit`.
std::optional<File> File::create(std::string_view name) {
    const int descriptor = open_path(native_path(name), O_RDWR | O_CREAT | O_TRUNC);
    if (descriptor < 0) return std::nullopt;
    return File(descriptor);
}

// -1 marks a file that owns nothing, so the destructor of the emptied one closes no descriptor.
File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
    File taken(std::move(other));
    std::swap(descriptor_, taken.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::size_t File::read_at(std::int64_t position, std::span<char> bytes) const {
    std::span<char> rest = bytes;
    while (!rest.empty()) {
        // pread may give less than asked, so the loop goes on until 0 or a failure. Asking for 100
        // bytes at position 50 of a 120-byte file gives 70, then 0, and the result is 70.
        const ssize_t count = persist(
            READ_FAULT, [&] { return pread(descriptor_, rest.data(), rest.size(), position); });
        if (count <= 0) break;
        rest = rest.subspan(static_cast<std::size_t>(count));
        position += count;
    }
    return bytes.size() - rest.size();
}

bool File::write_at(std::int64_t position, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = persist(
            WRITE_FAULT, [&] { return pwrite(descriptor_, bytes.data(), bytes.size(), position); });
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
        position += count;
    }
    return true;
}

bool File::truncate(std::int64_t size) {
    return persist(WRITE_FAULT, [&] { return ftruncate(descriptor_, size); }) == 0;
}

std::int64_t File::size() const {
    const auto status = status_of_descriptor(descriptor_);
    return status ? status->st_size : 0;
}

// Compares the open file with what the name leads to now, so it turns false once another file has
// taken the name.
bool File::is_named(std::string_view name) const {
    return identical(status_of_descriptor(descriptor_), status_of_path(native_path(name)));
}

std::optional<Replacement> Replacement::begin(std::string_view target, Links links) {
    std::string path =
        links == Links::follow ? behind_links(native_path(target)) : native_path(target);
    if (path.empty()) return std::nullopt;
    struct stat entry {};
    const bool is_link =
        links == Links::replace && lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
    std::optional<Status> old;
    // A link that is to be replaced lends nothing to the new file: what it leads to is neither
    // checked nor asked for its mode.
    if (!is_link) old = status_of_path(path);
    // Renaming needs write permission only for the folder, so a read-only target must be refused
    // here.
    if (old && (!S_ISREG(old->st_mode) || access(path.c_str(), W_OK) != 0)) return std::nullopt;

    // The temporary stands in the target's folder because rename cannot cross file systems. For
    // "a.txt" and process 321 the names tried are "a.txt.~321", "a.txt.~321-1" and so on.
    const std::string stem = path + ".~" + std::to_string(getpid());
    std::string temporary = stem;
    for (int n = 1; status_of_path(temporary); ++n)
        temporary = stem + '-' + std::to_string(n);

    // O_EXCL makes this fail if someone takes the name after the search above.
    const int descriptor = open_path(temporary, O_RDWR | O_CREAT | O_EXCL);
    if (descriptor < 0) return std::nullopt;
    // fchmod is not subject to the umask, so an old mode of 0640 is kept exactly.
    if (old) fchmod(descriptor, old->st_mode & ACCESSPERMS);
    return Replacement(File(descriptor), std::move(temporary), std::move(path));
}

Replacement::Replacement(File file, std::string temporary, std::string target)
    : file_(std::move(file)), temporary_(std::move(temporary)), target_(std::move(target)) {}

Replacement::Replacement(Replacement&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::exchange(other.temporary_, {})),
      target_(std::move(other.target_)) {}

Replacement::~Replacement() {
    // Empty after `commit` and after a move; otherwise the unfinished temporary goes.
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool Replacement::commit(Flush flush) {
    // A failed flush is final: a second one would report success for pages that are lost.
    if (flush == Flush::wait && fsync(file_.descriptor_) != 0) return false;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    temporary_.clear();
    return true;
}

bool file_exists(std::string_view name) {
    const auto status = status_of_path(native_path(name));
    return status && !S_ISDIR(status->st_mode);
}

bool name_taken(std::string_view name) {
    struct stat status {};
    return lstat(native_path(name).c_str(), &status) == 0;
}

bool is_directory(std::string_view name) {
    const auto status = status_of_path(native_path(name));
    return status && S_ISDIR(status->st_mode);
}

bool same_file(std::string_view first, std::string_view second) {
    return identical(status_of_path(native_path(first)), status_of_path(native_path(second)));
}

bool same_file_or_place(std::string_view first, std::string_view second) {
    const std::string first_path = native_path(first);
    const std::string second_path = native_path(second);
    const auto first_status = status_of_path(first_path);
    const auto second_status = status_of_path(second_path);
    // When just one exists, this is false without comparing places.
    if (first_status || second_status) return identical(first_status, second_status);
    std::error_code error;
    const auto place = [&error](const std::string& path) {
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        return error ? absolute : std::filesystem::weakly_canonical(absolute, error);
    };
    const std::filesystem::path first_place = place(first_path);
    // A successful second call would clear the error, so it is looked at between the two.
    if (error) return false;
    const std::filesystem::path second_place = place(second_path);
    return !error && first_place == second_place;
}

/// Some file systems let every file be run, so a program must also begin as one: a binary of this
/// system or a script.
bool is_program(std::string_view name) {
    constexpr std::string_view BINARY =
        "\x7F"
        "ELF";
    constexpr std::string_view SCRIPT = "#!";
    const auto status = status_of_path(native_path(name));
    if (!status || !S_ISREG(status->st_mode) ||
        (status->st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) {
        return false;
    }
    const std::optional<File> file = File::open(name);
    std::string start(BINARY.size(), '\0');
    // Cut to the bytes really read; none after a failed open, so nothing matches.
    start.resize(file ? file->read_at(0, start) : 0);
    return start.starts_with(BINARY) || start.starts_with(SCRIPT);
}

bool delete_file(std::string_view name) {
    const std::string path = native_path(name);
    return persist(WRITE_FAULT, [&] { return unlink(path.c_str()); }) == 0;
}

// An existing file under the new name is replaced.
bool rename_file(std::string_view from, std::string_view to) {
    const std::string source = native_path(from);
    const std::string target = native_path(to);
    return persist(WRITE_FAULT, [&] { return std::rename(source.c_str(), target.c_str()); }) == 0;
}

std::vector<std::string> find_files(std::string_view pattern) {
    // Without a separator, npos + 1 wraps to 0, and the folder is empty.
    const std::size_t last_component = pattern.find_last_of("/\\") + 1;
    const std::string folder = native_path(pattern.substr(0, last_component));
    pattern.remove_prefix(last_component);

    std::vector<std::string> names;
    for (const std::string& entry : folder_entries(folder)) {
        std::string name = from_utf8(entry);
        // A character outside the code page became "?", so "€.txt" turns into "?.txt" and no
        // longer leads back to its entry.
        const bool can_be_spelt = to_utf8(name) == entry;
        const bool has_point = name.find('.') != std::string::npos;
        // For "*.*", "README" is tried as "README." too.
        const bool matches =
            matches_pattern(name, pattern) || (!has_point && matches_pattern(name + '.', pattern));
        if (can_be_spelt && matches && is_plain_file(folder + entry)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

void set_device_error_handler(std::function<bool(const DeviceError&)> handler) {
    device_error_handler = std::move(handler);
}

}  // namespace zem::platform
