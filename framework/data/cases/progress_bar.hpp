#pragma once

#include <chrono>
#include <cstdint>

#include "framework/console/screen/window.hpp"

namespace zem {

inline constexpr int DEFAULT_PROGRESS_ROW = 15;

/// "Processing the data ..." with a bar of 100 steps, for as long as it is in scope.
class ProgressBar {
public:
    /// A row outside 3..20 gives the default row.
    explicit ProgressBar(std::int64_t total, int row = DEFAULT_PROGRESS_ROW);

    void advance(std::int64_t done) {
        if (done >= next_step_at_) draw_steps(done);
    }

private:
    void draw_steps(std::int64_t done);

    int row_;
    Window window_;
    std::int64_t total_;
    std::int64_t next_step_at_ = 0;
    std::chrono::steady_clock::time_point shown_at_ = std::chrono::steady_clock::now();
};

}  // namespace zem
