#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/process.hpp"

namespace zem {

/// The terminal belongs to child programs for a scope. One loan around several children spares
/// the screen a flash between them.
class [[nodiscard]] LentTerminal {
public:
    LentTerminal();
    LentTerminal(const LentTerminal&) = delete;
    LentTerminal& operator=(const LentTerminal&) = delete;
    ~LentTerminal();
};

/// Finds the program, lends it the terminal and waits for it. The screen comes back as it was.
platform::ChildResult con_run_program(std::string_view name, std::span<const std::string> arguments,
                                      std::span<const std::string> environment = {});

/// Shows the file in the viewer for its extension, or says that the viewer cannot be loaded.
void con_view_file(std::string_view name);

/// Starts the graph viewer, whatever the spawn mode. False when it is not found.
bool con_start_viewer();

/// Asks for a command in the last two rows and hands it to the command interpreter.
void con_type_dos_command();

}  // namespace zem
