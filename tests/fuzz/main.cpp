// libFuzzer on the target that ZEM_FUZZ_TARGET names; without a name it lists the targets.
// The target's seeds are written into the folder ZEM_FUZZ_SEEDS, if that is set. The run takes
// place in a folder of its own, so paths must be absolute.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "tests/fuzz/targets/target.hpp"
#include "tests/support/work_folder.hpp"

namespace {

using namespace zem::test;

FuzzTarget chosen;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void write_seeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : chosen.seeds()) {
        write_file(corpus / ("seed-" + std::to_string(++number)), seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const std::vector<FuzzTarget> targets = fuzz_targets();
    const std::string name = environment("ZEM_FUZZ_TARGET");
    const auto found = std::ranges::find(targets, name, &FuzzTarget::name);
    if (found == targets.end()) {
        for (const FuzzTarget& target : targets)
            std::cout << target.name << '\n';
        std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    chosen = *found;
    static const WorkFolder folder;
    if (const std::string corpus = environment("ZEM_FUZZ_SEEDS"); !corpus.empty()) {
        write_seeds(corpus);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
