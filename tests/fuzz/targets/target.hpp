#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_terminal.hpp"

namespace zem::test {

using Seeds = std::vector<std::string>;

/// A reader or parser with the code that uses its result. Both functions may write into the
/// current directory.
struct FuzzTarget {
    std::string_view name;

    /// Takes any bytes and says whether they were accepted. Throws when a promise is broken.
    bool (*run)(std::string_view input);

    /// Inputs that are accepted.
    Seeds (*seeds)();
};

std::vector<FuzzTarget> data_targets();
std::vector<FuzzTarget> session_targets();
std::vector<FuzzTarget> graph_targets();
std::vector<FuzzTarget> text_targets();

/// All of the above.
std::vector<FuzzTarget> fuzz_targets();

inline void require(bool kept, const char* promise) {
    if (!kept) throw std::logic_error(promise);
}

/// Default settings on a scripted terminal, for a scope.
class FreshSession {
public:
    FreshSession();
    ~FreshSession();

    platform::ScriptedTerminal terminal;
};

}  // namespace zem::test
