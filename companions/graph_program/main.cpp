/*
 * Copies the command line, program name included, into strings and hands it to run_graph_program
 * with the platform's arena, its canvas and std::cerr.
 */
#include <iostream>
#include <string>
#include <vector>

#include "companions/graph_program/roles.hpp"
#include "platform/arena.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv, argv + argc);
    return zem::graph::run_graph_program(words, {.arena = zem::platform::inherited_arena(),
                                                 .open_canvas = zem::platform::open_canvas,
                                                 .errors = std::cerr});
}
