/*
 * Reads standard input without blocking and keeps the resulting keys in one queue. Bytes go
 * through the decoder, its mouse reports then through mouse_, and the keys of both end in keys_.
 * An Esc that may begin a sequence and a click that may become double stay open until poll()
 * settles them by the clock. wait() only sleeps, so poll() must follow it before take() can see a
 * new key.
 */
#include "platform/tty/keyboard.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/process.hpp"

namespace zem::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How long Esc waits to see whether it begins a sequence.
constexpr std::chrono::milliseconds ESCAPE_WAIT{30};

bool alt_sends_escape() {
    const std::string type = environment_value("TERM").value_or("");
    return type.starts_with("rxvt") || type.starts_with("putty") || type.starts_with("linux");
}

timespec time_until(Instant deadline) {
    using std::chrono::nanoseconds;
    // A deadline that has passed gives zero, as ppoll() refuses a negative time. With 1.25 s left
    // the result is 1 s and 250,000,000 ns.
    const nanoseconds left = std::max<nanoseconds>(deadline - Clock::now(), nanoseconds::zero());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
    return {.tv_sec = seconds.count(), .tv_nsec = (left - seconds).count()};
}

}  // namespace

Keyboard::Keyboard() : decoder_(alt_sends_escape()) {}

void Keyboard::poll() {
    const Instant now = Clock::now();
    // Done before the reading, so that the key of an expired click comes ahead of the keys read
    // now.
    if (mouse_.deadline() && now >= *mouse_.deadline()) queue(mouse_.take_single_click());
    while (read_input())
        last_input_ = now;
    // Bytes read in this call have set last_input_ to now, so an Esc among them still gets its
    // full 30 ms.
    if (decoder_.undecided() && now >= last_input_ + ESCAPE_WAIT) queue(decoder_.time_out(), now);
}

void Keyboard::wait(const sigset_t& mask) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    const std::optional<Instant> deadline = next_deadline();
    const timespec limit = deadline ? time_until(*deadline) : timespec{};
    ppoll(&input, 1, deadline ? &limit : nullptr, &mask);
}

std::optional<Key> Keyboard::peek() const {
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

std::optional<Key> Keyboard::take() {
    const std::optional<Key> key = peek();
    if (key) keys_.pop_front();
    return key;
}

void Keyboard::discard() {
    // Takes in what has already arrived, so that it is dropped too and does not turn up later.
    poll();
    mouse_.take_single_click();
    keys_.clear();
}

std::optional<Instant> Keyboard::next_deadline() const {
    if (decoder_.undecided()) return last_input_ + ESCAPE_WAIT;
    return mouse_.deadline();
}

bool Keyboard::read_input() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (hung_up_ || ::poll(&input, 1, 0) <= 0) return false;

    std::array<char, 256> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count <= 0) {
        // A count of 0 is the end of the input. An interrupted or empty read is no hang-up and may
        // be tried again.
        hung_up_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        return false;
    }
    queue(decoder_.feed({bytes.data(), static_cast<std::size_t>(count)}), Clock::now());
    return true;
}

void Keyboard::queue(const std::vector<InputEvent>& events, Instant now) {
    for (const InputEvent& event : events) {
        const auto* const report = std::get_if<MouseReport>(&event);
        const std::optional<Key> key =
            report != nullptr ? mouse_.con_mouse_key(*report, now) : std::get<Key>(event);
        // A key settles the click that waits: a left click followed by "a" gives Space, then "a".
        // For a double click press() has already cleared the deadline, so no Space precedes PgDn.
        if (key) queue(mouse_.take_single_click());
        queue(key);
    }
}

void Keyboard::queue(std::optional<Key> key) {
    if (key) keys_.push_back(*key);
}

}  // namespace zem::platform
