#include "framework/data/cases/progress_bar.hpp"

#include <limits>
#include <string>

namespace zem {
namespace {

constexpr int FIRST_ROW = 3;
constexpr int LAST_ROW = 20;
constexpr int BAR_COLUMN = 15;
constexpr int BAR_WIDTH = 50;
constexpr int STEPS = 2 * BAR_WIDTH;

/// Sending every step to the terminal would take longer than a short pass itself.
constexpr auto REFRESH_INTERVAL = std::chrono::milliseconds(20);

/// The count at which a step is drawn. The last two both come at the total.
std::int64_t threshold_of(int step, std::int64_t total) {
    return step < STEPS ? step * total / (STEPS - 1) : total;
}

std::string bar_text(int steps) {
    std::string bar(steps / 2, U'█'_cp);
    if (steps % 2 != 0) bar += U'▌'_cp;
    bar.resize(BAR_WIDTH, U'░'_cp);
    return bar;
}

}  // namespace

ProgressBar::ProgressBar(std::int64_t total, int row)
    : row_(row >= FIRST_ROW && row <= LAST_ROW ? row : DEFAULT_PROGRESS_ROW),
      window_(con_open_window_filled({row_ - 2, BAR_COLUMN - 2, BAR_WIDTH + 4, 4},
                                     FrameStyle::single_line)),
      total_(total) {
    con_put_text(row_ - 1, BAR_COLUMN, "Processing the data ...", Colour::box);
    con_put_text(row_, BAR_COLUMN, bar_text(0), Colour::value);
    next_step_at_ = threshold_of(1, total_);
    con_refresh();
}

void ProgressBar::draw_steps(std::int64_t done) {
    int steps = 0;
    while (steps < STEPS && threshold_of(steps + 1, total_) <= done)
        ++steps;
    next_step_at_ =
        steps < STEPS ? threshold_of(steps + 1, total_) : std::numeric_limits<std::int64_t>::max();
    con_put_text(row_, BAR_COLUMN, bar_text(steps), Colour::value);
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_at_ < REFRESH_INTERVAL) return;
    shown_at_ = now;
    con_refresh();
}

}  // namespace zem
