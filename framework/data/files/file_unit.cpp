/*
 * Moves bytes between memory and an open file at a position that the unit carries along, so
 * successive calls run through the file in order. Opening and creating share `unit_of`, which
 * leaves the position at 0.
 */
#include "framework/data/files/file_unit.hpp"

#include <utility>

#include "framework/console/dialog/messages.hpp"

namespace zem {
namespace {

std::optional<FileUnit> unit_of(std::optional<platform::File> file, std::string_view name) {
    if (!file) return std::nullopt;
    return FileUnit{.file = std::move(*file), .name = std::string(name)};
}

}  // namespace

bool FileUnit::read(std::span<char> bytes) {
    // A short read counts as a failure. The position has not moved yet, so the caller may try the
    // same place again, but `bytes` may already be overwritten.
    if (file.read_at(position, bytes) != bytes.size()) return false;
    position += std::ssize(bytes);
    return true;
}

bool FileUnit::write(std::string_view bytes) {
    if (!file.write_at(position, bytes)) return false;
    position += std::ssize(bytes);
    return true;
}

std::optional<FileUnit> dat_open_unit(std::string_view name, platform::Access access) {
    return unit_of(platform::File::open(name, access), name);
}

std::optional<FileUnit> dat_create_unit(std::string_view name) {
    return unit_of(platform::File::create(name), name);
}

bool dat_file_exists(std::string_view name) {
    return platform::file_exists(name);
}

void dat_report_read_error() {
    con_beep();
    con_show_message(Message::read_error);
}

void dat_report_write_error() {
    con_beep();
    con_show_message(Message::write_error);
}

}  // namespace zem
