/*
 * Appends printed bytes to a file whose path is worked out anew at each call.
 */
#include "platform/printer.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/process.hpp"

namespace zem::platform {
namespace {

std::filesystem::path printer_path() {
    const std::string name = environment_value("ZEM_PRINTER").value_or("");
    return name.empty() ? "printer.prn" : name;
}

}  // namespace

std::string printer_file() {
    return printer_path().string();
}

bool printer_ready() {
    const std::filesystem::path path = printer_path();
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        return !std::filesystem::is_directory(path, ignored) && access(path.c_str(), W_OK) == 0;
    }
    // A bare "printer.prn" has an empty parent, so this asks about ".", the working folder.
    return access((path.parent_path() / ".").c_str(), W_OK) == 0;
}

bool print(std::string_view bytes) {
    std::ofstream printer(printer_path(), std::ios::binary | std::ios::app);
    printer << bytes;
    // Closing writes out what is still buffered, so a late failure shows in `good` too.
    printer.close();
    return printer.good();
}

}  // namespace zem::platform
