// A short run of every fuzz target that is the same each time and needs no libFuzzer.

#include <gtest/gtest.h>

#include <random>

#include "tests/fuzz/targets/target.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

constexpr int ROUNDS = 2000;

// One random change in place: cut, insert a piece of the input itself, overwrite with one, set an
// edge byte (two chances in eight) or flip a single bit (three in eight).
void mutate(std::string& bytes, std::mt19937& random) {
    constexpr std::string_view EDGES("\x00\x01\x7F\x80\xFF 9-", 8);
    // A cut at 0 empties the input, and the remainders below would then divide by zero.
    if (bytes.empty()) return;
    const std::size_t at = random() % bytes.size();
    const std::size_t from = random() % bytes.size();
    const std::size_t length = 1 + random() % 8;
    switch (random() % 8) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            bytes.insert(at, bytes.substr(from, length));
            break;
        case 2:
            bytes.replace(at, length, bytes.substr(from, length));
            break;
        case 3:
        case 4:
            bytes[at] = EDGES[random() % EDGES.size()];
            break;
        default:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << random() % 8));
    }
}

// The folder is made before the test body and lasts until its end, so each target works in its
// own.
class Replay : public ::testing::TestWithParam<FuzzTarget> {
    WorkFolder folder_;
};

TEST_P(Replay, KeepsItsPromisesOnMutatedSeeds) {
    const FuzzTarget& target = GetParam();
    const Seeds seeds = target.seeds();
    for (const std::string& seed : seeds)
        ASSERT_TRUE(target.run(seed)) << "refused: " << ::testing::PrintToString(seed);

    std::mt19937 random(1);
    for (int round = 0; round < ROUNDS; ++round) {
        std::string input = seeds[random() % seeds.size()];
        // One to four changes, in turn by round.
        for (int changes = 1 + round % 4; changes > 0; --changes)
            mutate(input, random);
        ASSERT_NO_THROW(target.run(input)) << ::testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(fuzz_targets()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zem::test
