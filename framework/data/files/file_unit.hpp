#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.hpp"

namespace zem {

/// An open file with its name and a position. A transfer that fails leaves the position alone.
struct FileUnit {
    platform::File file;
    std::string name;
    std::int64_t position = 0;

    /// False unless all the bytes were there.
    [[nodiscard]] bool read(std::span<char> bytes);
    [[nodiscard]] bool write(std::string_view bytes);
};

std::optional<FileUnit> dat_open_unit(std::string_view name,
                                      platform::Access access = platform::Access::read);

/// An existing file is cut to length 0.
std::optional<FileUnit> dat_create_unit(std::string_view name);

bool dat_file_exists(std::string_view name);

/// A beep and the framework's message.
void dat_report_read_error();
void dat_report_write_error();

}  // namespace zem
