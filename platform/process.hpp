#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zem::platform {

/// Looks for a program beside this one, then along PATH; never in the working folder.
std::optional<std::string> find_program(std::string_view name);

/// Looks for a help file in the working folder, then where programs are looked for.
std::optional<std::string> find_help_file(std::string_view name);

struct ChildResult {
    enum class End { exited, killed, not_found, not_executable, no_memory, environment_too_big };

    End end;
    int exit_code = 0;

    bool succeeded() const { return end == End::exited && exit_code == 0; }
};

/// Starts the program without a shell and waits. `environment` adds "NAME=value" entries for the
/// child alone. The child inherits the arena, and Ctrl-C is the child's while it runs.
ChildResult run_program(const std::string& path, std::span<const std::string> arguments,
                        std::span<const std::string> environment = {});

/// Hands a command that the user typed to COMSPEC, or to /bin/sh without it.
ChildResult run_command(std::string_view command);

std::optional<std::string> environment_value(const char* name);

}  // namespace zem::platform
