#include "platform/process.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/code_page.hpp"
#include "platform/files.hpp"
#include "platform/posix/native_path.hpp"
#include "platform/posix/signals.hpp"

namespace zem::platform {
namespace {

using End = ChildResult::End;

/// This program's folder, then those of PATH; each ends in "/". The working folder is none of them,
/// not even as an empty or relative entry of PATH: it may hold someone else's data and programs.
std::vector<std::string> program_folders() {
    std::vector<std::string> folders;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) folders.push_back(program.parent_path().string() + '/');
    std::istringstream path(environment_value("PATH").value_or(""));
    for (std::string entry; std::getline(path, entry, ':');) {
        if (entry.starts_with('/')) folders.push_back(entry + '/');
    }
    return folders;
}

std::optional<std::string> find_in(std::span<const std::string> folders, std::string_view name) {
    for (const std::string& folder : folders) {
        const std::string candidate = folder + std::string(name);
        if (file_exists(candidate)) return native_path(candidate);
    }
    return std::nullopt;
}

std::vector<std::string> environment_with(std::span<const std::string> additions) {
    std::vector<std::string> entries(additions.begin(), additions.end());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string_view entry = *inherited;
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        const auto replaces = [&](const std::string& added) { return added.starts_with(name); };
        if (std::ranges::none_of(additions, replaces)) entries.emplace_back(entry);
    }
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

End start_failure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return End::not_found;
        case ENOMEM:
        case EAGAIN:
            return End::no_memory;
        case E2BIG:
            return End::environment_too_big;
        default:
            return End::not_executable;
    }
}

/// The child's process group has the terminal while it runs, as a shell's job would, so that its
/// own children read the keys and a request to end reaches them all.
class ForegroundGroup {
public:
    explicit ForegroundGroup(pid_t group) {
        if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp()) return;
        // A process group that is not in the foreground may not take the terminal unless it holds
        // back the signal that says so.
        const BlockedSignals blocked({SIGTTOU});
        if (tcsetpgrp(STDIN_FILENO, group) == 0) handed_over_ = true;
        // A child that met the terminal before it was its own waits for this.
        killpg(group, SIGCONT);
    }
    ForegroundGroup(const ForegroundGroup&) = delete;
    ForegroundGroup& operator=(const ForegroundGroup&) = delete;
    ~ForegroundGroup() {
        if (!handed_over_) return;
        const BlockedSignals blocked({SIGTTOU});
        tcsetpgrp(STDIN_FILENO, getpgrp());
    }

private:
    bool handed_over_ = false;
};

/// A request to end is passed on to the child's whole process group, or we would wait for a
/// command that waits for a key.
ChildResult wait_for(pid_t child) {
    const ForegroundGroup foreground(child);
    int status = 0;
    while (true) {
        if (EndSignals::received()) killpg(child, SIGTERM);
        if (waitpid(child, &status, 0) == child) break;
        if (errno != EINTR) return {End::killed};
    }
    if (!WIFEXITED(status)) return {End::killed};
    return {End::exited, WEXITSTATUS(status)};
}

/// Spawning attributes that give the child a process group of its own.
class OwnGroup {
public:
    OwnGroup() {
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes_, 0);
    }
    OwnGroup(const OwnGroup&) = delete;
    OwnGroup& operator=(const OwnGroup&) = delete;
    ~OwnGroup() { posix_spawnattr_destroy(&attributes_); }

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
    return find_in(program_folders(), name);
}

std::optional<std::string> find_help_file(std::string_view name) {
    std::vector<std::string> folders = program_folders();
    folders.insert(folders.begin(), "");
    return find_in(folders, name);
}

ChildResult run_program(const std::string& path, std::span<const std::string> arguments,
                        std::span<const std::string> environment) {
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> entries = environment_with(environment);

    // A handler that does nothing, because the child would inherit an ignored signal.
    const SignalHandlers break_keys({SIGINT, SIGQUIT}, [](int) {});
    pid_t child = 0;
    const OwnGroup own_group;
    const int error = posix_spawn(&child, path.c_str(), nullptr, own_group.get(),
                                  pointers_to(words).data(), pointers_to(entries).data());
    if (error != 0) return {start_failure(error)};
    return wait_for(child);
}

ChildResult run_command(std::string_view command) {
    const std::string interpreter = environment_value("COMSPEC").value_or("");
    const std::array<std::string, 2> arguments{"-c", to_utf8(command)};
    if (interpreter.empty()) return run_program("/bin/sh", arguments);
    return run_program(find_program(interpreter).value_or(interpreter), arguments);
}

std::optional<std::string> environment_value(const char* name) {
    const char* const value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return value;
}

}  // namespace zem::platform
