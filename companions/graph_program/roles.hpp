#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "platform/canvas.hpp"

namespace zem::graph {

struct Surroundings {
    std::span<char> arena;
    std::function<std::unique_ptr<platform::Canvas>()> open_canvas;  ///< null without a terminal
    std::ostream& errors;                                            ///< used without a terminal
};

/// Does the job of the program that the first word names, and returns the exit code.
int run_graph_program(std::span<const std::string> words, const Surroundings& surroundings);

}  // namespace zem::graph
