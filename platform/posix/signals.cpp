/*
 * Changes how signals are handled for a scope and puts the earlier state back at its end. An end
 * signal once noted stays noted, since the flag is never reset.
 */
#include "platform/posix/signals.hpp"

namespace zem::platform {
namespace {

volatile std::sig_atomic_t end_signal_received = 0;

void note_end_signal(int) {
    end_signal_received = 1;
}

}  // namespace

SignalHandlers::SignalHandlers(std::initializer_list<int> signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    for (const int signal : signals) {
        struct sigaction outer {};
        sigaction(signal, nullptr, &outer);
        if (outer.sa_handler == SIG_IGN) continue;
        // The action lacks SA_RESTART, so a handled signal can break off a waiting system call
        // with EINTR.
        sigaction(signal, &action, nullptr);
        // Only replaced actions are remembered, so the destructor leaves ignored signals alone.
        outer_.emplace_back(signal, outer);
    }
}

SignalHandlers::~SignalHandlers() {
    for (const auto& [signal, action] : outer_)
        sigaction(signal, &action, nullptr);
}

BlockedSignals::BlockedSignals(std::initializer_list<int> signals) {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : signals)
        sigaddset(&blocked, signal);
    sigprocmask(SIG_BLOCK, &blocked, &outer_);
}

BlockedSignals::~BlockedSignals() {
    sigprocmask(SIG_SETMASK, &outer_, nullptr);
}

EndSignals::EndSignals() : handlers_({SIGHUP, SIGINT, SIGTERM}, note_end_signal) {}

bool EndSignals::received() {
    return end_signal_received != 0;
}

}  // namespace zem::platform
