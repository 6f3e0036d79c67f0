#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/screen_model.hpp"

namespace zem::test {

struct PtyCall {
    std::vector<std::string> command;  ///< a built program, or an absolute path, and its arguments
    int rows = 25;
    int columns = 80;
    std::string locale = "C.UTF-8";
};

/// A program running in the current directory on a pseudo-terminal that poses as an xterm.
/// The waits end as soon as they can; their limit only keeps a fault from hanging the tests.
class PtyRun {
public:
    explicit PtyRun(const PtyCall& call);
    PtyRun(const PtyRun&) = delete;
    PtyRun& operator=(const PtyRun&) = delete;
    ~PtyRun();

    /// Bytes as the terminal sends them: "\r", "\x1B[A".
    void send(std::string_view bytes);
    void resize(int rows, int columns);
    void signal(int number);
    void hang_up();

    /// Waits until the screen holds the UTF-8 text.
    ::testing::AssertionResult shows(std::string_view text);

    /// Waits for the end. The exit code, or 128 plus the signal; empty when it does not end.
    std::optional<int> exit_code();

    std::string screen() const { return screen_.text(); }

    /// Every byte that the program has written.
    const std::string& output() const { return output_; }

    /// The driver's settings, the normal screen, the cursor and the mouse are as they were found.
    ::testing::AssertionResult terminal_restored() const;

private:
    bool wait_until(const std::function<bool()>& done);
    bool read_output(int wait_ms);

    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
    termios found_{};
    std::optional<int> exit_code_;
    std::string output_;
    ScreenModel screen_;
};

}  // namespace zem::test
