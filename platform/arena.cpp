/*
 * Shares a block of memory between a program and those it starts. The parent maps a memory file
 * and puts its descriptor number in the environment; the child reads that number and maps the same
 * pages, so each sees what the other writes.
 */
#include "platform/arena.hpp"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/process.hpp"

namespace zem::platform {
namespace {

/// Tells a child which of its inherited descriptors is the arena.
constexpr const char* DESCRIPTOR_VARIABLE = "ZEM_ARENA";

std::span<char> map_arena(int descriptor) {
    struct stat status {};
    // The size test turns down a number that now belongs to some other file; -1 fails in `fstat`.
    if (fstat(descriptor, &status) != 0 || status.st_size != ARENA_SIZE) return {};
    void* const start =
        mmap(nullptr, ARENA_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (start == MAP_FAILED) return {};
    return {static_cast<char*>(start), ARENA_SIZE};
}

std::span<char> make_arena() {
    // Without the close-on-exec flag the descriptor stays open in started programs.
    const int descriptor = memfd_create("zem-arena", 0);
    if (descriptor < 0) return {};
    if (ftruncate(descriptor, ARENA_SIZE) != 0) {
        close(descriptor);
        return {};
    }
    setenv(DESCRIPTOR_VARIABLE, std::to_string(descriptor).c_str(), 1);
    return map_arena(descriptor);
}

}  // namespace

std::span<char> arena() {
    static const std::span<char> memory = make_arena();
    return memory;
}

std::span<char> inherited_arena() {
    static std::span<char> memory;
    // Unlike `arena`, which keeps a failure, this tries again while empty.
    if (memory.empty()) {
        const std::string number = environment_value(DESCRIPTOR_VARIABLE).value_or("");
        int descriptor = -1;
        std::from_chars(number.data(), number.data() + number.size(), descriptor);
        memory = map_arena(descriptor);
    }
    return memory;
}

}  // namespace zem::platform
