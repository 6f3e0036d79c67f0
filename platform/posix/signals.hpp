#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zem::platform {

/// Gives signals a handler for a scope. Those that the caller of the program has set to be
/// ignored, as nohup does, stay ignored.
class SignalHandlers {
public:
    SignalHandlers(std::initializer_list<int> signals, void (*handler)(int));
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;
    ~SignalHandlers();

private:
    std::vector<std::pair<int, struct sigaction>> outer_;
};

/// Holds signals back for a scope.
class BlockedSignals {
public:
    BlockedSignals(std::initializer_list<int> signals);
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;
    ~BlockedSignals();

    /// The mask from before, for a wait that the signals are to interrupt.
    const sigset_t& outer_mask() const { return outer_; }

private:
    sigset_t outer_{};
};

/// For a scope, a hang-up, an interrupt or SIGTERM is only noted, so that the program can end in
/// good order.
class EndSignals {
public:
    EndSignals();

    static bool received();

private:
    SignalHandlers handlers_;
};

}  // namespace zem::platform
