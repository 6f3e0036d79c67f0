#pragma once

#include <string>
#include <string_view>

/// The printer is the file named by ZEM_PRINTER, by default "printer.prn".
namespace zem::platform {

/// The file that the printer leads to.
std::string printer_file();

bool printer_ready();

/// Appends the bytes. False when the printer is not ready or did not take them all.
[[nodiscard]] bool print(std::string_view bytes);

}  // namespace zem::platform
