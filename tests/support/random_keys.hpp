#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Feeds a built program seeded random keys, in search of crashes, hangs and stray exceptions.
///
/// There is one run for each opening, unless ZEM_RANDOM_RUNS gives their number; ZEM_RANDOM_SEED
/// is the seed of the first. A seed decides everything about its run, so a failure is repeated by
/// its seed with one run.
namespace zem::test {

struct RandomKeyPlan {
    std::string_view program;           ///< "zem_sur"
    std::string_view sample;            ///< a CSV file, from the top of the source tree
    std::string_view hot_keys;          ///< what its menus take; these come up more often
    std::vector<std::string> openings;  ///< key scripts that lead into the program, used in turn
};

/// A script for `parse_keys`. It cannot reach the command line or name another folder.
std::string random_key_script(std::uint32_t seed, std::string_view hot_keys);

/// Fails when an opening is met with a beep: it would not lead where it is meant to.
::testing::AssertionResult openings_are_accepted(const RandomKeyPlan& plan);

/// Each run is an opening and then random keys, in a folder of its own. The first run that does
/// not end in good order is reported with its seed and its keys.
::testing::AssertionResult survives_random_keys(const RandomKeyPlan& plan);

}  // namespace zem::test
