/*
 * Runs a program on the slave side of a pseudo-terminal while the test acts as the terminal on the
 * master side. The constructor opens the pair, notes the driver's settings and forks; keys are
 * written to the master, and the program's output is read from it into a log and a screen model.
 * Output is read only while `shows` or `exit_code` is at work, so the screen is as fresh as the
 * last of these calls.
 */
#include "tests/support/pty_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace zem::test {
namespace {

constexpr std::chrono::seconds PATIENCE{30};
constexpr int POLL_MS = 5;
constexpr int KILLED = 128;

[[noreturn]] void become_program(int terminal, PtyCall call) {
    // Only the leader of a session without a terminal can take one as its controlling terminal,
    // through which Ctrl-C and a hang-up arrive as signals.
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(terminal, standard);
    // Ignored signals stay ignored across `execv`, so the test's own settings would otherwise
    // reach the program.
    for (int signal = 1; signal < NSIG; ++signal)
        std::signal(signal, SIG_DFL);
    const rlimit no_core_file{};
    setrlimit(RLIMIT_CORE, &no_core_file);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", call.locale.c_str(), 1);

    // An absolute path on the right of `/` replaces the folder.
    call.command.front() = std::filesystem::path(ZEM_BIN_DIR) / call.command.front();
    std::vector<char*> words;
    for (std::string& word : call.command)
        words.push_back(word.data());
    words.push_back(nullptr);
    execv(words.front(), words.data());
    _exit(EXIT_FAILURE);
}

}  // namespace

PtyRun::PtyRun(const PtyCall& call) : screen_(call.rows, call.columns) {
    // O_NOCTTY keeps the test from taking the terminal as its own. O_CLOEXEC closes these
    // descriptors in the program, but not the standard ones made by `dup2`.
    constexpr int FLAGS = O_RDWR | O_NOCTTY | O_CLOEXEC;
    master_ = posix_openpt(FLAGS);
    if (master_ < 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    // The slave stays open here too, so that reading the master does not fail as soon as the
    // program ends.
    slave_ = open(ptsname(master_), FLAGS);
    tcgetattr(slave_, &found_);
    resize(call.rows, call.columns);
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("cannot start " + call.command.front());
    if (child_ == 0) become_program(slave_, call);
}

PtyRun::~PtyRun() {
    // A child that has not been waited for keeps its process number, so the signal cannot hit a
    // stranger.
    if (!exit_code_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    close(slave_);
    hang_up();
}

void PtyRun::send(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
}

void PtyRun::resize(int rows, int columns) {
    // The model starts again empty, and the program has to redraw; the driver announces a changed
    // size by SIGWINCH.
    screen_ = ScreenModel(rows, columns);
    const winsize size{.ws_row = static_cast<unsigned short>(rows),
                       .ws_col = static_cast<unsigned short>(columns)};
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtyRun::signal(int number) {
    kill(child_, number);
}

void PtyRun::hang_up() {
    // The exchange makes a second call, such as the destructor's, do nothing.
    if (master_ >= 0) close(std::exchange(master_, -1));
}

::testing::AssertionResult PtyRun::shows(std::string_view text) {
    if (wait_until([&] { return screen().find(text) != std::string::npos; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no \"" << text << "\" on the screen:\n" << screen();
}

// Asks without blocking, so that output is read between the checks: a program stuck on a full
// terminal buffer would never end.
std::optional<int> PtyRun::exit_code() {
    wait_until([this] {
        int status = 0;
        if (!exit_code_ && waitpid(child_, &status, WNOHANG) == child_) {
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED + WTERMSIG(status);
        }
        return exit_code_.has_value();
    });
    // Collects what was written just before the end.
    while (read_output(0)) {
    }
    return exit_code_;
}

::testing::AssertionResult PtyRun::terminal_restored() const {
    termios now{};
    tcgetattr(master_, &now);
    if (now.c_iflag != found_.c_iflag || now.c_oflag != found_.c_oflag ||
        now.c_lflag != found_.c_lflag || now.c_cc[VINTR] != found_.c_cc[VINTR]) {
        return ::testing::AssertionFailure() << "the driver's settings have changed";
    }
    const std::pair<const char*, const char*> changes[] = {
        {"?1049h", "?1049l"}, {"?25l", "?25h"}, {"?1000h", "?1000l"}, {"?1002h", "?1002l"}};
    // Only the last switch counts: it must be followed by its undoing, however often the mode went
    // on and off before.
    for (const auto& [change, undoing] : changes) {
        const std::size_t last = output_.rfind(change);
        if (last != std::string::npos && output_.find(undoing, last) == std::string::npos) {
            return ::testing::AssertionFailure() << "mode " << change << " was not undone";
        }
    }
    return ::testing::AssertionSuccess();
}

bool PtyRun::wait_until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        read_output(POLL_MS);
    }
    return true;
}

// False means that nothing was read, be it for lack of output or a failed read. After a hang-up
// the descriptor is -1, which `poll` ignores, so the call just waits its time.
bool PtyRun::read_output(int wait_ms) {
    pollfd terminal{.fd = master_, .events = POLLIN};
    if (poll(&terminal, 1, wait_ms) <= 0) return false;
    std::array<char, 4096> buffer{};
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count <= 0) return false;
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(count));
    output_ += bytes;
    screen_.feed(bytes);
    return true;
}

}  // namespace zem::test
