/*
 * Joins the four groups of targets into one list, and resets the framework at both ends of a
 * FreshSession.
 */
#include "tests/fuzz/targets/target.hpp"

#include "framework/console/screen/screen.hpp"
#include "framework/wiring/reset.hpp"

namespace zem::test {

std::vector<FuzzTarget> fuzz_targets() {
    std::vector<FuzzTarget> all;
    for (const auto& group : {data_targets(), session_targets(), graph_targets(), text_targets()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

FreshSession::FreshSession() {
    con_reset_framework();
    con_attach_terminal(terminal);
}

FreshSession::~FreshSession() {
    // The terminal still exists here, as members are destroyed after this body.
    con_reset_framework();
}

}  // namespace zem::test
