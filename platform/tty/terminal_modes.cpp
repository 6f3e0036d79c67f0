/*
 * Switches the terminal driver and the mouse reports to the program's needs and back, in normal
 * running and from signal handlers. Handlers get no object, so the state lies in the global
 * shared, where two flags tell what has been taken and must be undone. The constructor notes the
 * settings to restore; set_screen_codes() belongs before take(), because the handlers read those
 * strings once screen_taken is set.
 */
#include "platform/tty/terminal_modes.hpp"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace zem::platform {
namespace {

// Presses and releases, and movement with or without a button held, in decimal form. A terminal
// that knows only the first two modes still reports movement with a button held.
constexpr std::string_view MOUSE_ON = "\x1B[?1000h\x1B[?1002h\x1B[?1003h\x1B[?1006h";
constexpr std::string_view MOUSE_OFF = "\x1B[?1006l\x1B[?1003l\x1B[?1002l\x1B[?1000l";

/// All that the signal handlers use.
struct Shared {
    int output = -1;
    termios found{};
    std::string enter_screen;
    std::string leave_screen;
    std::atomic<bool> keys_taken = false;
    std::atomic<bool> screen_taken = false;
    std::atomic<bool> disturbed = false;
} shared;

void send_bytes(std::string_view bytes) {
    // write() may accept only part of the bytes or be interrupted, so the rest is sent again.
    // Other errors end the attempt.
    while (!bytes.empty()) {
        const ssize_t count = write(shared.output, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void set_driver(const termios& settings) {
    while (tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0 && errno == EINTR) {
        if (EndSignals::received()) return;
    }
}

/// Of the driver's own keys only the one that suspends the program is left.
void set_driver_to_keys() {
    // Starts from the settings found at the beginning, so that repeated calls give the same
    // result.
    termios settings = shared.found;
    settings.c_iflag &= ~tcflag_t{ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT};
    settings.c_oflag &= ~tcflag_t{ONLCR};
    settings.c_lflag &= ~tcflag_t{ICANON | ECHO | ECHONL | IEXTEN};
    settings.c_cc[VINTR] = _POSIX_VDISABLE;
    settings.c_cc[VQUIT] = _POSIX_VDISABLE;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    set_driver(settings);
}

// Setting the driver from the background would raise SIGTTOU and stop the program here; with the
// signal blocked the call goes through. Both flags stay set, so that on_stop_signal() knows what
// to take again.
void leave_in_handler() {
    // The shell may have taken the terminal already, when a parent was stopped with us.
    const BlockedSignals background_output({SIGTTOU});
    if (shared.screen_taken) {
        send_bytes(MOUSE_OFF);
        send_bytes(shared.leave_screen);
    }
    if (shared.keys_taken) set_driver(shared.found);
}

void on_fatal_signal(int signal) {
    leave_in_handler();
    // With the default action back, the signal raised again ends the program, and its parent sees
    // the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void stop_until_continued() {
    struct sigaction standard {};
    struct sigaction own {};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGTSTP, &standard, &own);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    // SIGTSTP is blocked while its own handler runs, so without this the raise below would not
    // stop the program here. Execution goes on after the raise once SIGCONT arrives.
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);
    sigaction(SIGTSTP, &own, nullptr);
}

void on_stop_signal(int) {
    // The interrupted code may be about to test errno, which the calls below can change.
    const int outer_errno = errno;
    leave_in_handler();
    stop_until_continued();
    if (shared.keys_taken) set_driver_to_keys();
    if (shared.screen_taken) {
        send_bytes(shared.enter_screen);
        send_bytes(MOUSE_ON);
    }
    shared.disturbed = true;
    errno = outer_errno;
}

void on_disturbing_signal(int) {
    shared.disturbed = true;
}

}  // namespace

TerminalModes::TerminalModes(int output)
    : fatal_({SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGPIPE, SIGALRM, SIGUSR1,
              SIGUSR2, SIGXCPU, SIGXFSZ, SIGSYS},
             on_fatal_signal),
      stop_({SIGTSTP}, on_stop_signal),
      disturbing_({SIGWINCH, SIGCONT}, on_disturbing_signal) {
    shared.output = output;
    tcgetattr(STDIN_FILENO, &shared.found);
}

TerminalModes::~TerminalModes() {
    give_back();
}

void TerminalModes::set_screen_codes(std::string enter, std::string leave) {
    shared.enter_screen = std::move(enter);
    shared.leave_screen = std::move(leave);
}

void TerminalModes::take() {
    take_keys_only();
    // Set before the bytes go out, so that a signal in between still finds something to undo.
    shared.screen_taken = true;
    send_bytes(MOUSE_ON);
}

void TerminalModes::give_back() {
    // The exchange makes a second call do nothing, as when the destructor follows an explicit
    // give_back(). The leave_screen string is sent by the handlers alone.
    if (shared.screen_taken.exchange(false)) send_bytes(MOUSE_OFF);
    if (shared.keys_taken.exchange(false)) set_driver(shared.found);
}

void TerminalModes::take_keys_only() {
    shared.keys_taken = true;
    set_driver_to_keys();
}

void TerminalModes::send(std::string_view bytes) const {
    send_bytes(bytes);
}

bool TerminalModes::take_disturbance() {
    // Reads and clears in one step, so that a signal arriving meanwhile is kept for the next call.
    return shared.disturbed.exchange(false);
}

}  // namespace zem::platform
